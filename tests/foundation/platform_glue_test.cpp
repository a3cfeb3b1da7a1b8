// Platform glue: the Android window set-up for immersive full screen by API level, the component
// that applies it (and the engine's own full-screen mode) at start, on enable and on regaining
// the focus, and the objects kept only on one platform.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/Screen.h"
#include "foundation/device/ForceImmersive.h"
#include "foundation/device/PlatformObjects.h"
#include "platform/ImmersiveWindow.h"
#include "platform/Services.h"
#include "support/WorldFixture.h"

namespace {

using platform::ImmersiveWindow;

// Each case pins the whole call list, and comparing the vectors checks order as well as content,
// so swapping two window calls fails just as a missing one does.
TEST(ImmersiveWindowSetUp, EachApiLevelGetsItsCallsAndTheLegacyFlagsWhereItStopsShort) {
    // Shared by the four cases that end with the old flags; only the API 31 case, which gets a
    // controller, finishes without it.
    const std::string legacy = "setSystemUiVisibility 5894";
    struct Case {
        int sdk;
        // Says whether the insets controller can be had. It makes no difference to the expected
        // lists for 19, 26 and 29, which never ask for one.
        bool controller;
        std::vector<std::string> calls;
    };
    // The lists build on each other: 26 adds the two bar colours, 29 adds the cutout and contrast
    // calls, 31 swaps the decor view for the controller. The API 30 case asks for the controller,
    // gets none and falls back to getDecorView and the old flags.
    const std::vector<Case> cases = {
        {19, true, {"getWindow", "getDecorView", legacy}},
        {26,
         true,
         {"getWindow", "setStatusBarColor TRANSPARENT", "setNavigationBarColor TRANSPARENT", "getDecorView",
          legacy}},
        {29,
         true,
         {"getWindow", "setStatusBarColor TRANSPARENT", "setNavigationBarColor TRANSPARENT",
          "setAttributes layoutInDisplayCutoutMode=1", "setNavigationBarContrastEnforced false",
          "getDecorView", legacy}},
        {31,
         true,
         {"getWindow", "setStatusBarColor TRANSPARENT", "setNavigationBarColor TRANSPARENT",
          "setAttributes layoutInDisplayCutoutMode=1", "setNavigationBarContrastEnforced false",
          "getInsetsController", "hide systemBars", "setSystemBarsBehavior 2"}},
        {30,
         false,
         {"getWindow", "setStatusBarColor TRANSPARENT", "setNavigationBarColor TRANSPARENT",
          "setAttributes layoutInDisplayCutoutMode=1", "setNavigationBarContrastEnforced false",
          "getInsetsController", "getDecorView", legacy}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImmersiveWindow::SetUpCalls(c.sdk, c.controller), c.calls) << "API " << c.sdk;
    }
}

class PlatformGlueTest : public engine::test::WorldFixture {
protected:
    // Services must be running before a test calls os(), and the screen is reset first so that no
    // full-screen mode carries over from another test.
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Screen::Reset();
        platform::Services::Start(platform::ServiceSettings{});
    }
    // Undoes the set-up in reverse, with the base fixture last.
    void TearDown() override {
        platform::Services::Stop();
        engine::Screen::Reset();
        WorldFixture::TearDown();
    }
    platform::OsBridge& os() { return platform::Services::Get().os(); }
    // Must run before the component under test is added, because the platform is consulted as the
    // component starts.
    void PretendAndroid(int sdk) {
        platform::AndroidFake fake;
        fake.isAndroid = true;
        fake.sdkVersion = sdk;
        os().SetAndroidFake(fake);
    }
};

TEST_F(PlatformGlueTest, OnAndroidTheSetUpRunsAtStartAndOnRegainingTheFocus) {
    PretendAndroid(33);
    engine::GameObject* object = engine::GameObject::Create("immersive");
    auto* immersive = object->AddComponent<ForceImmersive>();
    StepFrames(1);
    EXPECT_TRUE(engine::Screen::FullScreen());
    EXPECT_EQ(engine::Screen::Mode(), engine::Screen::FullScreenMode::FullScreenWindow);
    // The count is taken as a baseline with only a lower bound, since both start and enable may
    // apply the set-up; the focus checks below compare against it.
    const std::size_t applied = os().Calls().Count("ApplyImmersiveFullScreen");
    EXPECT_GE(applied, 1u);
    EXPECT_TRUE(os().Calls().Contains("Immersive hide systemBars"));

    // The focus callback is called by hand: losing the focus must add no call, regaining it
    // exactly one.
    immersive->OnApplicationFocus(false);
    EXPECT_EQ(os().Calls().Count("ApplyImmersiveFullScreen"), applied);
    immersive->OnApplicationFocus(true);
    EXPECT_EQ(os().Calls().Count("ApplyImmersiveFullScreen"), applied + 1) << "back from another app";
}

TEST_F(PlatformGlueTest, OffAndroidNothingIsCalledAndTheWindowStaysAsItIs) {
    engine::GameObject::Create("immersive")->AddComponent<ForceImmersive>();
    StepFrames(1);
    EXPECT_FALSE(engine::Screen::FullScreen());
    EXPECT_EQ(os().Calls().Count("ApplyImmersiveFullScreen"), 0u);
}

TEST_F(PlatformGlueTest, PlatformOnlyObjectsAreSetAsThePlatformSays) {
    engine::GameObject* androidOnly = engine::GameObject::Create("android only");
    androidOnly->AddComponent<GameObjectDisabledNotOnAndroid>();
    engine::GameObject* iosOnly = engine::GameObject::Create("ios only");
    iosOnly->AddComponent<GameObjectDisabledNotOnIOS>();
    // No frame is stepped before this, so the component has to settle the active state while it is
    // being added.
    EXPECT_FALSE(androidOnly->ActiveSelf()) << "the desktop is not Android";
    EXPECT_FALSE(iosOnly->ActiveSelf());

    // A fresh object is used after the switch, so its component is added with Android already
    // reported.
    PretendAndroid(30);
    engine::GameObject* onAndroid = engine::GameObject::Create("android only");
    onAndroid->AddComponent<GameObjectDisabledNotOnAndroid>();
    EXPECT_TRUE(onAndroid->ActiveSelf());
}

}  // namespace
