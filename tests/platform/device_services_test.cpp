// The small services: web view, open-URL, share, review prompt and the OS bridge; and the
// settings that choose the mode.
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/util/Files.h"
#include "engine/util/LogCapture.h"
#include "platform/PlaceholderOverlay.h"
#include "platform/ServicePaths.h"
#include "platform/WebView.h"

namespace platform::test {
namespace {

using DeviceServices = ServicesFixture;

// Being drawn takes two things, Show and an enabled component, and the test switches them
// separately. Disabling leaves Visible true and the options as they were, so enabling is not the
// same as showing again.
TEST_F(DeviceServices, AWebViewKeepsWhatItIsGivenAndIsDrawnOnlyWhenShownAndEnabled) {
    auto* view = engine::GameObject::Create("ads")->AddComponent<WebView>();
    const std::string html = "<html><script>alert(1)</script></html>";
    view->LoadHTMLString(html);
    view->SetFrame({10, 20, 320, 50});
    view->Options().verticalScrollBar = false;
    view->Options().openLinksInExternalBrowser = true;
    EXPECT_EQ(view->Html(), html);
    EXPECT_EQ(view->BaseUrl(), "");
    EXPECT_EQ(view->Frame(), (WebViewFrame{10, 20, 320, 50}));
    EXPECT_FALSE(view->IsDrawn());
    view->Show(false, 0.4f);
    EXPECT_TRUE(view->IsDrawn());
    EXPECT_FLOAT_EQ(view->LastTransitionSeconds(), 0.4f);
    view->SetEnabled(false);
    EXPECT_TRUE(view->Visible());
    EXPECT_FALSE(view->IsDrawn());
    EXPECT_FALSE(view->Options().verticalScrollBar);
}

TEST_F(DeviceServices, TheOverlayDrawsWhatIsShownOverEverythingElse) {
    PlaceholderOverlay overlay;
    engine::DrawList list;
    auto* view = engine::GameObject::Create("ads")->AddComponent<WebView>();
    view->SetFrame({0, 900, 540, 60});
    overlay.Draw(list);
    // The view exists and has a frame, but without Show it adds nothing to the list.
    EXPECT_TRUE(list.IsEmpty()) << "nothing is shown";

    view->Show();
    overlay.Draw(list);
    const std::size_t webViewOnly = list.Vertices().size();
    EXPECT_GT(webViewOnly, 0u);
    // Emptied so that the next count starts from zero. The web view is still shown, so the second
    // drawing holds it and the full-screen placeholder, and must have more vertices than the view
    // alone.
    list.Clear();
    ASSERT_TRUE(services().placeholders().OpenFullScreen(FullScreenKind::Rewarded, 3.0, {}));
    overlay.Draw(list);
    EXPECT_GT(list.Vertices().size(), webViewOnly);
    // The comparison is strict: a command in the ScreenOverlay band itself could end up among the
    // game's own overlays instead of above them.
    for (const engine::DrawCommand& command : list.Commands())
        EXPECT_GT(command.key.band, engine::RenderBand::ScreenOverlay);
}

TEST_F(DeviceServices, OnlyHttpsAddressesReachTheBrowserLauncher) {
    std::vector<std::string> launched;
    UrlOpener opener([&](const std::string& url) {
        launched.push_back(url);
        return true;
    });
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme is matched whatever its case, but must stand at the very start and be followed by
    // a host. Spaces and line breaks are refused anywhere in the address, and a leading dash is
    // refused because a command-line launcher could take it for an option.
    for (const Case& c :
         {Case{"https://maker.example/privacy", true}, Case{"HTTPS://maker.example/", true},
          Case{"http://maker.example/privacy", false}, Case{"file:///etc/passwd", false},
          Case{"-https://maker.example", false}, Case{"https://maker.example/a b", false},
          Case{"https://maker.example/\n--new-window", false}, Case{"https://", false}, Case{"", false}})
        EXPECT_EQ(opener.Open(c.url), c.opens) << c.url;
    // A refused address is stopped before the launcher is called, so just the two good ones are
    // here, passed on as written.
    EXPECT_EQ(launched,
              (std::vector<std::string>{"https://maker.example/privacy", "HTTPS://maker.example/"}));
}

TEST_F(DeviceServices, TheDesktopBridgeFailsAndroidCallsCleanly) {
    OsBridge& os = services().os();
    EXPECT_FALSE(os.IsAndroid());
    // Off Android a call returns a result with ok false and an error text, so callers need no
    // platform check of their own to avoid a crash.
    const BridgeResult immersive = os.ApplyImmersiveFullScreen();
    EXPECT_FALSE(immersive.ok);
    EXPECT_FALSE(immersive.error.empty());
    EXPECT_FALSE(os.SendShareIntent({"Hoplin High Score", "Score 3", "image/png", "Share"}).ok);
    // Plain queries have no error to return; they answer with an empty string or zero instead.
    EXPECT_EQ(os.AdvertisingId(), "");
    EXPECT_EQ(os.SdkVersion(), 0);
    EXPECT_FLOAT_EQ(os.ScreenDpi(), 160.0f) << "headless: no display reports a dpi";
    // The fake takes the place of the 160 that stands in when no display reports a value.
    os.SetScreenDpiFake(320.0f);
    EXPECT_FLOAT_EQ(os.ScreenDpi(), 320.0f);
    EXPECT_EQ(os.HostIpv4Address(), settings().localIpv4Address) << "no lookup outside http mode";

    // From here the bridge answers as an Android device with SDK 30. The same call that failed
    // above now succeeds and is logged with that number.
    os.SetAndroidFake({true, 30, "ad-id"});
    EXPECT_TRUE(os.ApplyImmersiveFullScreen().ok);
    EXPECT_EQ(os.AdvertisingId(), "ad-id");
    EXPECT_TRUE(os.Calls().Contains("ApplyImmersiveFullScreen sdk=30"));
}

TEST_F(DeviceServices, TheDeviceIdIsMadeOncePerInstallation) {
    const std::string id = services().os().DeviceUniqueId();
    EXPECT_EQ(id.size(), 32u);
    // The restart keeps the data folder and little else, so an equal id means that it was stored
    // there and not made anew.
    RestartServices();
    EXPECT_EQ(services().os().DeviceUniqueId(), id);
    EXPECT_FALSE(services().os().DeviceModel().empty());
}

TEST_F(DeviceServices, TheReviewPromptNeedsARequestedFlowAndAConnection) {
    ReviewPrompt& reviews = services().reviews();
    const Task<ReviewInfo> info = reviews.RequestReviewFlow();
    ASSERT_TRUE(StepUntilDone(info) && info.Succeeded());
    const Task<> launched = reviews.LaunchReviewFlow(info.Value());
    // An empty ReviewInfo stands for a launch without a request. Its task fails, and the prompt
    // count stays at the one proper launch.
    const Task<> withoutInfo = reviews.LaunchReviewFlow({});
    ASSERT_TRUE(StepUntilDone(launched) && StepUntilDone(withoutInfo));
    EXPECT_TRUE(launched.Succeeded());
    EXPECT_TRUE(withoutInfo.Failed());
    EXPECT_EQ(reviews.PromptsShown(), 1);

    // Asking for a flow already fails without a connection, so there is no info to launch with.
    GoOffline();
    const Task<ReviewInfo> offline = reviews.RequestReviewFlow();
    ASSERT_TRUE(StepUntilDone(offline));
    EXPECT_TRUE(offline.Failed());
}

TEST_F(DeviceServices, ShareLogsWhatItWouldOffer) {
    engine::LogCapture log;
    services().share().Offer({"Hoplin High Score", "Hoplin: Score 12", "image/png", "Share your high score"});
    // Offer opens nothing on the desktop: it counts the offer and writes the title to the log.
    EXPECT_EQ(services().share().Offers(), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Share your high score"));
}

TEST_F(DeviceServices, TheSettingsFileChoosesTheModeAndKeepsUnknownKeysHarmless) {
    struct Case {
        const char* text;
        ServiceMode mode;
    };
    // A mode name that is not known and a missing one both fall back to Local, and a key that is
    // not known does not spoil the ones beside it. Each case overwrites the same file and loads it
    // again.
    for (const Case& c :
         {Case{R"({"services": "offline", "somethingNew": 1})", ServiceMode::Offline},
          Case{R"({"services": "http", "http": {"timeoutSeconds": 2}})", ServiceMode::Http},
          Case{R"({"services": "carrier-pigeon"})", ServiceMode::Local}, Case{"{}", ServiceMode::Local}}) {
        ASSERT_TRUE(engine::WriteTextFile(ServicePaths::Settings(), c.text));
        EXPECT_EQ(ServiceSettings::LoadFromDataFolder().Mode(), c.mode) << c.text;
    }
    // Giving one value of the http group leaves its neighbours at their defaults: the timeout
    // becomes 2 and maxRedirects stays 5.
    ASSERT_TRUE(engine::WriteTextFile(ServicePaths::Settings(), R"({"http": {"timeoutSeconds": 2}})"));
    EXPECT_DOUBLE_EQ(ServiceSettings::LoadFromDataFolder().http.timeoutSeconds, 2.0);
    EXPECT_EQ(ServiceSettings::LoadFromDataFolder().http.maxRedirects, 5);
}

TEST_F(DeviceServices, OfflineModeTakesTheDeviceOfflineUntilItsServicesEnd) {
    // Carrier data is set before the services start, so the check at the end can tell a restored
    // value from a plain reset.
    engine::Device::SetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    // Starting again without Stop replaces the running services, and ending the old ones is what
    // gives the device its reachability back.
    StartServices(ServiceMode::Offline);
    EXPECT_EQ(services().Mode(), ServiceMode::Offline);
    EXPECT_EQ(engine::Device::Info().reachability, engine::NetworkReachability::NotReachable);
    // Offline mode still works on the local http service; http mode below has none.
    EXPECT_NE(services().localHttp(), nullptr);
    // The next services (a later game in the same process) find the device as it was.
    StartServices(ServiceMode::Http);
    EXPECT_EQ(services().localHttp(), nullptr);
    EXPECT_EQ(engine::Device::Info().reachability,
              engine::NetworkReachability::ReachableViaCarrierDataNetwork);
}

TEST_F(DeviceServices, GetStartsTheServicesFromTheDataFolderSettings) {
    // SetUp has already started local services, and Get would return those. They have to be
    // stopped, and the file written, before Get is called, because the mode is read at the start.
    Services::Stop();
    ASSERT_TRUE(engine::WriteTextFile(ServicePaths::Settings(), R"({"services": "offline"})"));
    EXPECT_EQ(Services::Get().Mode(), ServiceMode::Offline);
}

}  // namespace
}  // namespace platform::test
