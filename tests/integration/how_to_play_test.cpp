// The how-to-play panel in the running game, as a new player meets it: it opens over the HUD
// of a fresh game, holding the practice pad with a finger for longer than its time reaches the
// page's objective, the next button turns the pages and the play button goes back to the HUD.
#include <gtest/gtest.h>

#include <string>

#include "bench/support/HeadlessGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectScreen.h"
#include "engine/ui/RectTransform.h"
#include "foundation/loading/LoadSceneController.h"
#include "world/WorldController.h"

namespace {

constexpr int kFrameLimit = 60 * 60;

class HowToPlayRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene));
        int frames = 0;
        while (frames < kFrameLimit && !Playing()) {
            Step(1);
            ++frames;
        }
        ASSERT_LT(frames, kFrameLimit) << Status();
        Step(30);
    }
    void TearDown() override { engine::Input::Reset(); }

    static bool Playing() {
        const WorldController* world = WorldController::Instance();
        return world && world->GamePlaying() && !LoadSceneController::Instance();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            game_.Step();
    }
    std::string Status() { return game_.app().StatusLine(); }
    bool StatusHas(const std::string& field) { return Status().find(" " + field) != std::string::npos; }

    static engine::Vector2 CentreOf(const char* name) {
        engine::GameObject* object = engine::World::Get().Find(name);
        EXPECT_NE(object, nullptr) << name;
        const engine::RectF area =
            engine::ui::ScreenRectOf(*object->GetComponent<engine::ui::RectTransform>());
        return {area.x + area.width / 2, area.y + area.height / 2};
    }
    // A finger down on the object, held for `frames`, then lifted; a second to settle.
    void Hold(const char* name, int frames) {
        const engine::Vector2 at = CentreOf(name);
        const std::int64_t frame = engine::Time::FrameCount() + 1;
        engine::Input::SetScript({{frame, {engine::InputEventKind::PointerDown, 0, at}},
                                  {frame + frames, {engine::InputEventKind::PointerUp, 0, at}}});
        Step(frames + 60);
    }

    bench::HeadlessGame game_;
};

TEST_F(HowToPlayRun, APlayerPractisesOnThePadTurnsThePagesAndPlays) {
    ASSERT_TRUE(StatusHas("panel=Tutorial")) << Status();
    EXPECT_TRUE(StatusHas("help=1/3:open")) << Status();

    Hold("tutorial_pad", 40);
    EXPECT_TRUE(StatusHas("help=1/3:open")) << "two thirds of a second is not enough: " << Status();
    Hold("tutorial_pad", 100);
    EXPECT_TRUE(StatusHas("help=1/3:done")) << Status();

    Hold("tutorial_next", 2);
    EXPECT_TRUE(StatusHas("help=2/3:open")) << Status();
    Hold("tutorial_next", 2);
    EXPECT_TRUE(StatusHas("help=3/3:open")) << Status();
    Hold("tutorial_play", 2);
    EXPECT_TRUE(StatusHas("panel=Game")) << Status();
    EXPECT_TRUE(StatusHas("help=none")) << Status();
}

TEST_F(HowToPlayRun, ThePracticePadsKnobFollowsTheFingerWithinItsTravelAndSpringsBack) {
    ASSERT_TRUE(StatusHas("panel=Tutorial")) << Status();
    const engine::Vector2 centre = CentreOf("tutorial_pad");
    const auto knobAt = [] { return CentreOf("tutorial_pad_knob"); };
    const std::int64_t frame = engine::Time::FrameCount() + 1;
    engine::Input::SetScript(
        {{frame, {engine::InputEventKind::PointerDown, 0, {centre.x + 10, centre.y}}},
         {frame + 5, {engine::InputEventKind::PointerMove, 0, {centre.x + 25, centre.y - 10}}}});
    Step(8);
    // A small slide: the knob stands under the finger.
    EXPECT_NEAR(knobAt().x, centre.x + 25, 1.5f);
    EXPECT_NEAR(knobAt().y, centre.y - 10, 1.5f);

    engine::Input::SetScript({{engine::Time::FrameCount() + 1,
                               {engine::InputEventKind::PointerMove, 0, {centre.x + 400, centre.y}}}});
    Step(3);
    // Far past the pad: the knob stops at its travel, on the finger's side, still on the pad.
    const engine::RectF pad = engine::ui::ScreenRectOf(
        *engine::World::Get().Find("tutorial_pad")->GetComponent<engine::ui::RectTransform>());
    EXPECT_GT(knobAt().x, centre.x + 20);
    EXPECT_LT(knobAt().x, pad.x + pad.width);
    EXPECT_NEAR(knobAt().y, centre.y, 1.5f);

    engine::Input::SetScript({{engine::Time::FrameCount() + 1,
                               {engine::InputEventKind::PointerUp, 0, {centre.x + 400, centre.y}}}});
    Step(3);
    EXPECT_NEAR(knobAt().x, centre.x, 0.5f) << "a lifted finger lets the knob spring back";
    EXPECT_NEAR(knobAt().y, centre.y, 0.5f);
}

}  // namespace
