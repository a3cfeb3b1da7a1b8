// The main road of a new player on a 9:16 and a 9:20 phone, looked at as the player would at
// every stop: how-to-play, the first room, the zapper's fitting, zapping, a full bucket, a mission
// to claim, the gate, banking, the upgrade panel, the quit prompt, sleep and a knock-out. At each
// stop no two HUD elements lie over each other, none leaves the screen or the notch's margin,
// every interface text reads against what is drawn behind it, and the gate the player walks up
// to is not under the HUD. With HOPLIN_SCREENSHOT_DIR set each stop is kept as a picture
// (scripts/screenshots.sh).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "economy/Missions/MissionController.h"
#include "economy/Missions/MissionUIItemView.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectScreen.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/TemporaryFolder.h"
#include "entities/Enemy/ExperienceLabelView.h"
#include "integration/banking_game.h"
#include "integration/first_room_road.h"
#include "integration/hud_checks.h"
#include "integration/thumb_steering.h"
#include "player/PlayerController.h"
#include "world/devices/GateView.h"

namespace {

using banking_test::FirstRoomRoad;
using banking_test::ThumbSteering;

constexpr int kFramesPerSecond = FirstRoomRoad::kFramesPerSecond;
// Room a notch or a camera hole takes at the top of a phone's screen, in pixels.
constexpr float kNotchMargin = 12.0f;

struct Screen {
    int width;
    int height;
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

class HudRoad : public ::testing::TestWithParam<Screen> {
protected:
    HudRoad()
        : folder_("hoplin-hud-road"),
          game_(folder_.Path(), GetParam().width, GetParam().height),
          thumb_(game_),
          road_(game_, thumb_) {}

    void SetUp() override {
        engine::Audio::UseNull();
        engine::AudioMixer::Main().Reset();
        game_.Start();
    }
    void TearDown() override { game_.Stop(); }

    std::string SizeName() const {
        return std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    }

    // The player's look at one stop of the road; under an open panel, at the panel.
    void LookAt(const std::string& stop, bool hudCovered = false) {
        SCOPED_TRACE(stop + " at " + SizeName());
        hud_checks::KeepScreenshot(SizeName() + "_" + stop);
        EXPECT_EQ(Joined(hud_checks::UnreadableTexts(hudCovered)), "") << "texts that do not read";
        if (hudCovered)
            return;
        EXPECT_EQ(Joined(hud_checks::OverlappingHudElements()), "") << "HUD elements over each other";
        EXPECT_EQ(
            Joined(hud_checks::ElementsOffTheSafeArea(GetParam().width, GetParam().height, kNotchMargin)), "")
            << "HUD elements off the screen or under the notch";
    }

    // A "+N" label with the currency's picture (not an experience label) over the furnace, which
    // stands in front of the road's furnace stop.
    static bool BankedValueShownOverTheFurnace() {
        std::vector<ExperienceLabelView*> labels;
        engine::World::Get().FindObjectsOfType(labels);
        for (const ExperienceLabelView* label : labels) {
            const engine::Vector3 at = label->transform().Position();
            if (label->gameObject().ActiveInHierarchy() && label->Text().rfind("+", 0) == 0 &&
                label->Text().find("<sprite") != std::string::npos &&
                std::abs(at.x - FirstRoomRoad::kFurnaceFront.x) < 20.0f &&
                at.y > FirstRoomRoad::kFurnaceFront.y)
                return true;
        }
        return false;
    }

    // The first room's gate, the one nearest the road's stop before it.
    static const engine::GameObject& FirstGate() {
        std::vector<GateView*> gates;
        engine::World::Get().FindObjectsOfType(gates);
        const GateView* nearest = gates.front();
        for (const GateView* gate : gates) {
            const float y = gate->transform().Position().y;
            if (std::abs(y - FirstRoomRoad::kBeforeGate.y) <
                std::abs(nearest->transform().Position().y - FirstRoomRoad::kBeforeGate.y))
                nearest = gate;
        }
        return nearest->gameObject();
    }

    void Step(int frames) { game_.Step(frames); }
    std::string Field(const std::string& key) const { return game_.StatusField(key); }

    engine::TemporaryFolder folder_;
    banking_test::BankingGame game_;
    ThumbSteering thumb_;
    FirstRoomRoad road_;
};

// The stops are looked at between the road's own steps, so the road plays as the other road
// tests play it (looking draws a frame but steps nothing).
TEST_P(HudRoad, EveryStopOfTheFirstRoadReadsAndNothingOnTheHudOverlaps) {
    ASSERT_EQ(Field("panel"), "Tutorial") << game_.StatusLine();
    // The how-to-play panel as ThumbSteering::PlayThroughHowToPlay plays it, looked at while the
    // finger holds the practice pad.
    {
        engine::GameObject* pad = engine::World::Get().Find("tutorial_pad");
        ASSERT_NE(pad, nullptr);
        const engine::RectF area = engine::ui::ScreenRectOf(*pad->GetComponent<engine::ui::RectTransform>());
        const engine::Vector2 at{area.x + area.width / 2, area.y + area.height / 2};
        engine::Input::PushPointerDown(0, at);
        Step(90);
        LookAt("01_how_to_play", true);
        Step(30);
        engine::Input::PushPointerUp(0, at);
        Step(30);
        thumb_.PressOn("tutorial_next", 2);
        thumb_.PressOn("tutorial_next", 2);
        thumb_.PressOn("tutorial_play", 2);
        ASSERT_EQ(Field("panel"), "Game") << game_.StatusLine();
    }
    LookAt("02_first_room");

    // The fitting at the device, as FirstRoomRoad::FitZapperAtTheDevice does it.
    {
        const float x = ThumbSteering::kJoystickX;
        const float y = ThumbSteering::kJoystickY;
        engine::Input::PushPointerDown(0, {x, y});
        Step(1);
        engine::Input::PushPointerMove(0, {x - ThumbSteering::kThumbReach, y});
        ASSERT_TRUE(road_.StepUntil("zapper", "installing", 5 * kFramesPerSecond)) << game_.StatusLine();
        LookAt("03_installation");
        engine::Input::PushPointerUp(0, {x - ThumbSteering::kThumbReach, y});
        ASSERT_TRUE(road_.StepUntil("zapper", "fitted", 8 * kFramesPerSecond)) << game_.StatusLine();
        Step(2 * kFramesPerSecond);
    }

    // The hunt, as FirstRoomRoad::HuntGuardsUntilTheBucketIsFull does it.
    for (int round = 0; round < 120 && Field("cargo") != "3/3"; ++round) {
        thumb_.WalkTo(FirstRoomRoad::kGuardGround, 3.0f, 3);
        game_.Step(kFramesPerSecond / 2);
        if (round == 0)
            LookAt("04_zapping");
    }
    ASSERT_EQ(Field("cargo"), "3/3") << game_.StatusLine();
    LookAt("05_full_cargo");

    MissionUIItemView* first = MissionController::Instance()->MissionRow(MissionTypes::MissionIDType::ID1);
    ASSERT_NE(first, nullptr);
    for (int frame = 0; frame < 3 * kFramesPerSecond && !first->HasCompleted(); ++frame)
        Step(1);
    ASSERT_TRUE(first->HasCompleted()) << game_.StatusLine();
    // The claim row blinks: it must read at both ends of the blink.
    LookAt("06_claim");
    Step(kFramesPerSecond / 4);
    LookAt("06_claim_blink");

    thumb_.WalkTo({0.0f, 95.0f});
    LookAt("07_gate");
    EXPECT_EQ(Joined(hud_checks::HudElementsOver(FirstGate())), "") << "the gate ahead is under the HUD";
    thumb_.WalkTo(FirstRoomRoad::kBeforeGate);
    thumb_.WalkTo(FirstRoomRoad::kBeyondGate, 4.0f);
    thumb_.WalkTo(FirstRoomRoad::kFurnaceFront);
    LookAt("08_banking");
    Step(kFramesPerSecond / 2);
    LookAt("08_banking_value");
    // The value going into the store rises over the furnace while the pieces melt.
    EXPECT_TRUE(BankedValueShownOverTheFurnace()) << game_.StatusLine();
    Step(kFramesPerSecond / 2);
    ASSERT_TRUE(road_.StepUntil("tutorial", "done", 5 * kFramesPerSecond)) << game_.StatusLine();
    LookAt("09_banked");
    thumb_.Tap(*first->Transform());
    // The claim shows its reward card over the HUD; its button takes the player back.
    ASSERT_EQ(Field("panel"), "Collect") << game_.StatusLine();
    LookAt("10_reward_card", true);
    thumb_.PressOn("collect_ok", 2);
    ASSERT_EQ(Field("panel"), "Game") << game_.StatusLine();
    LookAt("10_claimed");

    thumb_.PressOn("Player Upgrade Button", 2);
    Step(kFramesPerSecond);
    ASSERT_EQ(Field("panel"), "PlayerUpgrades") << game_.StatusLine();
    LookAt("11_upgrade_panel", true);
    // The back key does nothing over this panel: its close button closes it.
    thumb_.PressOn("Close", 2);
    Step(kFramesPerSecond);
    // The back key over the HUD asks whether to quit (a yes-or-no question of the custom info
    // dialog).
    ASSERT_EQ(Field("panel"), "Game") << game_.StatusLine();
    engine::Input::PushBack();
    Step(kFramesPerSecond);
    ASSERT_EQ(Field("panel"), "CustomInfo") << game_.StatusLine();
    LookAt("12_quit_prompt", true);
    // The back key does nothing over the question: its "No" takes the player back.
    thumb_.PressOn("custom_no", 2);
    Step(kFramesPerSecond);
    ASSERT_EQ(Field("panel"), "Game") << game_.StatusLine();

    for (int frame = 0; frame < 40 * kFramesPerSecond && !PlayerController::Instance()->IsSleeping(); ++frame)
        Step(1);
    ASSERT_TRUE(PlayerController::Instance()->IsSleeping()) << game_.StatusLine();
    Step(kFramesPerSecond);
    LookAt("13_sleep");

    PlayerController::Instance()->TakeDamage(1.0e6f);
    Step(kFramesPerSecond / 2);
    // The knock-out's warning stands over the whole HUD until a tap.
    ASSERT_NE(Field("warning"), "hidden") << game_.StatusLine();
    LookAt("14_knock_out", true);
}

INSTANTIATE_TEST_SUITE_P(Phones, HudRoad, ::testing::Values(Screen{540, 960}, Screen{540, 1200}),
                         [](const ::testing::TestParamInfo<Screen>& screen) {
                             return "Size" + std::to_string(screen.param.width) + "x" +
                                    std::to_string(screen.param.height);
                         });

}  // namespace
