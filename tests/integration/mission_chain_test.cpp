// The mission chain as a player meets it: from a fresh data folder, steered only by a thumb on the
// joystick and a tap on the HUD, the first mission completes, its row on the mission panel
// blinks, a tap on the row claims the reward into the wallet and the next mission takes its
// place; after a restart the chain goes on from there.
//
// The built-in first mission asks for robots whose health takes minutes of zapping, so the
// maker's remote mission text (served from the data folder, as testers do) turns the first
// mission into a walk across the first room; every other row stays as built in. Progress is
// saved only once the first room's tutorial is over, so the run starts after it, as a player's
// second session would.
#include <gtest/gtest.h>

#include <string>

#include "economy/Missions/MissionController.h"
#include "economy/Missions/MissionUIItemView.h"
#include "economy/Missions/MissionUIPanelView.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/Json.h"
#include "engine/ui/RectScreen.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "engine/util/TemporaryFolder.h"
#include "foundation/assets/BuiltInContent.h"
#include "integration/banking_game.h"
#include "integration/thumb_steering.h"
#include "platform/ServicePaths.h"
#include "ui/TargetIndicator.h"

namespace {

using ID = MissionTypes::MissionIDType;

constexpr int kFramesPerSecond = 60;
// The first mission is a walk to the first room's upper left, far from the spawn point.
const banking_test::Point kLookout{-60.0f, 70.0f};
constexpr float kFirstReward = 50.0f;

// The built-in sheets published as remote values, the first mission turned into a walk.
engine::Json RemoteValuesWithAWalkFirst() {
    engine::Json values = engine::Json::object();
    values["ConfigVersion"] = "missions-walk";
    const RemoteSheetTexts sheets = BuiltInContent::ReadSheets();
    for (const RemoteSheetTexts::Source& source : RemoteSheetTexts::Sources()) {
        values[source.remoteKey] = sheets.*source.text;
    }
    engine::Json missions = engine::Json::parse(values["MissionDataJSONString"].get<std::string>());
    for (engine::Json& row : missions) {
        if (row["ID"] == 1) {
            row["ConditionType"] = "PlayerMoveToPosition";
            row["ConditionValue"] = "x:" + std::to_string(kLookout.x) + ",y:" + std::to_string(kLookout.y);
            row["ConditionPack"] = "";
            row["Count"] = 1;
            row["Reward"] = "AcornCurrency";
            row["RewardValue"] = kFirstReward;
        }
    }
    values["MissionDataJSONString"] = missions.dump();
    return values;
}

class MissionChainRun : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DataFolder::SetPath(dataFolder_.Path());
        ASSERT_TRUE(engine::WriteTextFile(platform::ServicePaths::RemoteSource().string(),
                                          RemoteValuesWithAWalkFirst().dump()));
        game_.Start();
        banking_test::BankingGame::CompleteFirstRoomTutorial();
        game_.Restart();
    }

    void Step(int frames) { game_.Step(frames); }
    std::string Field(const std::string& key) const { return game_.StatusField(key); }

    // A finger on the middle of the rectangle for two frames, then a second to let it settle.
    void Tap(const engine::ui::RectTransform& target) {
        const engine::RectF area = engine::ui::ScreenRectOf(target);
        const engine::Vector2 at{area.x + area.width / 2, area.y + area.height / 2};
        engine::Input::PushPointerDown(0, at);
        Step(2);
        engine::Input::PushPointerUp(0, at);
        Step(kFramesPerSecond);
    }
    static MissionUIItemView* Row(ID id) {
        const MissionController* missions = MissionController::Instance();
        return missions ? missions->MissionRow(id) : nullptr;
    }

    engine::TemporaryFolder dataFolder_{"hoplin-mission-chain"};
    banking_test::BankingGame game_{dataFolder_.Path()};
    banking_test::ThumbSteering thumb_{game_};
};

TEST_F(MissionChainRun, TheFirstMissionIsWalkedClaimedByATapAndTheChainGoesOnAfterARestart) {
    ASSERT_EQ(Field("data"), "missions-walk") << game_.StatusLine();
    ASSERT_EQ(Field("mission"), "ID1") << game_.StatusLine();
    MissionUIItemView* first = Row(ID::ID1);
    ASSERT_NE(first, nullptr) << "the panel has a row for the current mission";
    EXPECT_FALSE(first->HasCompleted());
    const MissionUIPanelView* panel = MissionController::Instance()->GetMissionUIPanelView();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->PanelShown()) << "the new mission opened the panel";
    const TargetIndicator* indicator = MissionController::Instance()->MissionIndicator();
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(indicator->gameObject().ActiveSelf()) << "the walk has a place to point at";
    EXPECT_TRUE(indicator->Shown()) << "the place is far from the character";

    // A tap on an open row claims nothing.
    // A tap on an open row claims nothing; the camera shows the way and gives the character back.
    Tap(*first->Transform());
    EXPECT_EQ(Field("mission"), "ID1");
    Step(5 * kFramesPerSecond);

    thumb_.WalkTo(kLookout, 4.0f);
    Step(kFramesPerSecond);
    ASSERT_TRUE(first->HasCompleted()) << game_.StatusLine();
    EXPECT_TRUE(first->Blinking());
    EXPECT_FALSE(indicator->gameObject().ActiveSelf()) << "nothing to point at once done";
    EXPECT_EQ(Field("banked").rfind("AcornCurrency:0,", 0), 0u) << game_.StatusLine();

    Tap(*first->Transform());
    EXPECT_EQ(Field("banked").rfind("AcornCurrency:50,", 0), 0u) << game_.StatusLine();
    EXPECT_EQ(Field("mission"), "ID2") << game_.StatusLine();
    EXPECT_EQ(Field("panel"), "Collect") << "the reward card shows the claim: " << game_.StatusLine();
    thumb_.PressOn("collect_ok", 2);
    EXPECT_EQ(Field("panel"), "Game") << game_.StatusLine();
    EXPECT_EQ(Row(ID::ID1), nullptr) << "the claimed mission's row left the panel";
    MissionUIItemView* second = Row(ID::ID2);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->HasCompleted());

    Tap(*second->Transform());
    EXPECT_EQ(Field("banked").rfind("AcornCurrency:50,", 0), 0u) << "an open mission pays nothing";

    game_.Restart();
    EXPECT_EQ(Field("mission"), "ID2") << game_.StatusLine();
    EXPECT_EQ(Field("banked").rfind("AcornCurrency:50,", 0), 0u) << game_.StatusLine();
    EXPECT_NE(Row(ID::ID2), nullptr);
    EXPECT_EQ(Row(ID::ID1), nullptr);
}

}  // namespace
