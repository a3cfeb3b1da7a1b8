// The developer tools in the real game: a developer run (--dev) shows the overlay and the range
// outlines and takes the cheats and the mission skips; a player's run has none of them and
// refuses every one.
#include <gtest/gtest.h>

#include <string>

#include "devtools/DeveloperMode.h"
#include "devtools/cheats/DeveloperCheats.h"
#include "devtools/enemies/EnemyPackSpawnRadiusDebugView.h"
#include "devtools/enemies/EnemyRangeDisplay.h"
#include "devtools/overlay/DebugController.h"
#include "economy/CurrencyController.h"
#include "economy/Missions/MissionController.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/widgets/Button.h"
#include "engine/util/LogCapture.h"
#include "engine/util/TemporaryFolder.h"
#include "entities/Enemy/EnemyView.h"
#include "entities/EnemyPackView.h"
#include "foundation/save/SaveGameController.h"
#include "support/NewPlayerHelp.h"
#include "support/ScenarioGame.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/RoomView.h"

namespace {

using engine::test::ScenarioGame;
using Currency = CurrencyTypes::CurrencyType;
using Mission = MissionTypes::MissionIDType;
using Room = RoomTypes::RoomType;

// Each test gets its own save folder and its own game, and nothing loads until the test calls
// Start with the kind of run it wants. Results are then read two ways: as text fields of the
// status line, which is why even counts are compared with strings such as "0", and straight from
// the live controllers and the saved world.
class DeveloperToolsRoad : public ::testing::Test {
protected:
    // The kind of build is set before loading begins, so the tools are there, or missing, from the
    // first scene on. The second of frames at the end lets the game take in the finished help
    // before a test takes its first reading.
    void Start(bool developer) {
        game_.SetDeveloperBuild(developer);
        ASSERT_TRUE(game_.StartFromLoadingScene());
        engine::test::FinishNewPlayerHelp();
        game_.StepSeconds(1.0f);
    }
    // The instance is looked up on every call and used without a null check, so this and Missions
    // are for use after Start only.
    static CurrencyController& Wallet() { return *CurrencyController::Instance(); }
    static MissionController& Missions() { return *MissionController::Instance(); }
    std::string Mission() const { return game_.StatusField("mission"); }

    // Declared before game_, because members are built in this order and game_ needs the path; it
    // is also destroyed after the game that uses it.
    engine::TemporaryFolder folder_{"dev-road"};
    ScenarioGame game_{folder_.Path()};
};

TEST_F(DeveloperToolsRoad, APlayersRunHasNoOverlayNoOutlinesAndRefusesEveryCheat) {
    Start(false);
    EXPECT_EQ(game_.StatusField("dev"), "off");
    EXPECT_EQ(game_.StatusField("overlay"), "0");
    EXPECT_EQ(game_.StatusField("ranges"), "0");
    // Null, not merely hidden: in a player's run the overlay and the outlines have no controller
    // at all.
    EXPECT_EQ(DebugController::Instance(), nullptr);
    EXPECT_EQ(EnemyRangeDisplay::Instance(), nullptr);
    const std::string banked = game_.StatusField("banked");
    const std::string mission = Mission();
    engine::LogCapture log;
    EXPECT_FALSE(DeveloperCheats::AddCurrency());
    // The result of this call and of the two mission calls below is not looked at; their refusal
    // shows in the banked amount and the mission, compared with the values read above.
    RoomController::Instance()->AddCurrency();
    EXPECT_FALSE(DeveloperCheats::EnableMissionSkip());
    EXPECT_FALSE(DeveloperCheats::CompleteMission(Room::Room3));
    EXPECT_FALSE(DeveloperCheats::UnlockAllRooms());
    EXPECT_FALSE(DeveloperCheats::ResetShop());
    EXPECT_FALSE(DeveloperCheats::TeleportPlayer(Room::Room1));
    EXPECT_FALSE(DeveloperCheats::MatchPlayerRoomProgression(Room::Room4));
    Missions().SetCurrentMissionToNextMission();
    Missions().MissionCompleteToRoom(Room::Room3);
    // The status is read after two more frames, so a change that only takes effect on the next
    // frame would show as well.
    game_.Step(2);
    EXPECT_EQ(game_.StatusField("banked"), banked);
    EXPECT_EQ(Mission(), mission);
    // The currency cheat also turns god mode on when it is accepted, so this is a second sign that
    // it was refused.
    EXPECT_FALSE(RoomController::Instance()->Cheats().GodMode());
    EXPECT_FALSE(Missions()._missionSkipButton->ActiveSelf());
    // Room3 and Room4 were asked for above; the saved progress must still be at the first room.
    EXPECT_EQ(SaveGameController::SavedWorld()->ProgressionRoom, Room::Room0);
}

TEST_F(DeveloperToolsRoad, ADevelopersRunShowsTheOverlayAndOutlinesThatFollowTheEnemies) {
    Start(true);
    EXPECT_EQ(game_.StatusField("dev"), "on");
    EXPECT_EQ(game_.StatusField("overlay"), "2");
    EXPECT_NE(game_.StatusField("ranges"), "0");
    const EnemyRangeDisplay* display = EnemyRangeDisplay::Instance();
    ASSERT_NE(display, nullptr);
    EXPECT_GT(display->PackLabelCount(), 0);
    // Counts the enemies really checked. Without it the loops would pass with nothing tested if
    // every enemy were skipped.
    int followed = 0;
    for (const engine::Ref<RoomView>& view : RoomController::Instance()->_areaViewList) {
        for (const auto& pack : view->EnemyPackViewList()) {
            for (const engine::Ref<EnemyView>& enemy : pack->EnemyViewList()) {
                // Only living, aggressive enemies with a guard range are expected to have an
                // outline. The empty reference is tested first, since the other conditions go
                // through it.
                if (!enemy || !enemy->gameObject().ActiveInHierarchy() || !enemy->IsAggressiveEnemy() ||
                    enemy->GuardRange() <= 0.0f)
                    continue;
                const EnemyPackSpawnRadiusDebugView* guard = display->GuardOutlineOf(*enemy);
                ASSERT_NE(guard, nullptr) << enemy->gameObject().Name();
                // Compared exactly, without a tolerance: the outline has to stand on the enemy's
                // present position, and one left behind by a moving enemy would fail.
                EXPECT_EQ(guard->transform().Position().x, enemy->EnemyTransform().Position().x);
                EXPECT_EQ(guard->transform().Position().y, enemy->EnemyTransform().Position().y);
                // Outlines of the guard range: twice the range across, three quarters as high.
                EXPECT_NEAR(guard->Line()->Positions().front().x, enemy->GuardRange(), 1e-3f);
                ++followed;
            }
        }
    }
    EXPECT_GT(followed, 0);
    // Switched off, every outline goes back.
    EnemyRangeDisplay::Instance()->ShowAttackRangeDebug(false);
    // The outlines are counted after a frame has run with the display switched off.
    game_.Step(1);
    EXPECT_EQ(game_.StatusField("ranges"), "0");
}

TEST_F(DeveloperToolsRoad, TheCurrencyCheatTopsUpOnlyWhatIsLow) {
    Start(true);
    Wallet().SetPlayerCurrency(Currency::BlueCheeseCurrency, 3.0f);
    Wallet().SetPlayerCurrency(Currency::AcornCurrency, 2000000000.0f);
    Wallet().SetPlayerCurrency(Currency::LootBoxKeyTier1, 7.0f);
    // Read after the three balances are set, so the difference checked at the end comes from the
    // cheat alone.
    const std::string banked = game_.StatusField("banked");
    ASSERT_TRUE(DeveloperCheats::AddCurrency());
    // 3 + 10000000 = 10000003, which a float still holds exactly, being below 2^24 = 16777216. The
    // acorns, already at two thousand million, and the seven keys stay as they were set.
    EXPECT_FLOAT_EQ(Wallet().GetPlayerCurrencyFloat(Currency::BlueCheeseCurrency), 10000003.0f);
    EXPECT_FLOAT_EQ(Wallet().GetPlayerCurrencyFloat(Currency::AcornCurrency), 2000000000.0f);
    EXPECT_FLOAT_EQ(Wallet().GetPlayerCurrencyFloat(Currency::DiamondCurrency), 10000000.0f);
    EXPECT_FLOAT_EQ(Wallet().GetPlayerCurrencyFloat(Currency::LootBoxKeyTier1), 7.0f);
    EXPECT_FLOAT_EQ(Wallet().GetPlayerCurrencyFloat(Currency::LootBoxKeyTier2), 5.0f);
    EXPECT_TRUE(RoomController::Instance()->Cheats().GodMode());
    EXPECT_NE(game_.StatusField("banked"), banked);
}

TEST_F(DeveloperToolsRoad, TheSkipsMoveTheMissionOneStepAndStopAtTheChainsStart) {
    Start(true);
    ASSERT_EQ(Mission(), "ID1");
    // ID1 is the start of the chain, so a step back leaves the mission where it is.
    Missions().SetCurrentMissionToPreviousMission();
    EXPECT_EQ(Mission(), "ID1");
    Missions().SetCurrentMissionToNextMission();
    EXPECT_EQ(Mission(), "ID2");
    const auto& records = SaveGameController::SavedWorld()->CurrentMissionSaveDataList;
    ASSERT_EQ(records.size(), 1u);
    // In front of :: only types and namespaces are looked up, so Mission is the alias here,
    // although the fixture has a method of the same name.
    EXPECT_EQ(records.front().MissionID, Mission::ID2);
    Missions().SetCurrentMissionToNextMission();
    EXPECT_EQ(Mission(), "ID3");
    // Back from ID3 to ID2, which is where the button's single step below starts from.
    Missions().SetCurrentMissionToPreviousMission();
    EXPECT_EQ(Mission(), "ID2");
    // The skip button, once the cheat shows it on the mission panel (there once the first room's
    // tutorial is over), takes a step per tap.
    RoomController::Instance()->SkipTutorial();
    game_.StepSeconds(1.0f);
    ASSERT_TRUE(DeveloperCheats::EnableMissionSkip());
    engine::GameObject* skip = Missions()._missionSkipButton.Get();
    ASSERT_NE(skip, nullptr);
    // Asks for more than the button's own flag: the panel around it has to be active too.
    EXPECT_TRUE(skip->ActiveInHierarchy());
    skip->GetComponent<engine::ui::Button>()->Press();
    EXPECT_EQ(Mission(), "ID3");
}

TEST_F(DeveloperToolsRoad, TheJumpCompletesTheChainBeforeTheRoom) {
    Start(true);
    // A reference to the saved world itself, so the checks after each jump read its current state
    // and not a copy from before.
    WorldData& world = *SaveGameController::SavedWorld();
    const float acornsBefore = Wallet().GetPlayerCurrencyFloat(Currency::AcornCurrency);
    // The jump to the first room is accepted but has no mission before it to complete, so the
    // mission stays ID1 and the completed list stays empty.
    ASSERT_TRUE(DeveloperCheats::CompleteMission(Room::Room0));
    EXPECT_EQ(Mission(), "ID1");
    EXPECT_TRUE(world.CompletedMissionList.empty());
    ASSERT_TRUE(DeveloperCheats::CompleteMission(Room::Room2));
    const std::string mission = Mission();
    EXPECT_NE(mission, "ID1");
    EXPECT_EQ(world.ProgressionRoom, Room::Room2);
    EXPECT_FALSE(world.CompletedMissionList.empty());
    EXPECT_GT(Wallet().GetPlayerCurrencyFloat(Currency::AcornCurrency), acornsBefore);
    EXPECT_TRUE(world.GetRoomData(Room::Room1).RoomUnlocked);
    // A room no mission reaches changes nothing.
    const auto completed = world.CompletedMissionList;
    engine::LogCapture log;
    DeveloperCheats::CompleteMission(static_cast<Room>(40));
    EXPECT_EQ(Mission(), mission);
    // The list on the right is a copy made before the call, as const auto drops the reference;
    // comparing with the live list shows that nothing was added.
    EXPECT_EQ(world.CompletedMissionList, completed);
}

}  // namespace
