// The acorn farm and the prototype lab on the mission road, played by a thumb on the joystick and
// a finger on the HUD through the loading scene. The save is a player's who has played the chain
// through its last room's boss (General Grater's mission done, its reward not yet claimed): the
// claim starts the farm mission, whose start unlocks the third room's farm, full. Its acorns are
// collected, picked up and banked, a farm upgrade is bought from its panel and completes the
// mission; the next mission finds the fourth room's lab, where a lab upgrade is bought from its
// panel. A restart after the job's time shows it done; stepping onto the lab's switch applies it
// and completes the lab mission; the next purchase is open again. The farm keeps growing over
// frames and across a restart whose clock moved on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "economy/CurrencyController.h"
#include "economy/Farm/AcornGeneratorView.h"
#include "economy/Missions/MissionAsset.h"
#include "economy/data/MissionSaveData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/util/TemporaryFolder.h"
#include "engine/util/WallClock.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "integration/banking_game.h"
#include "integration/farm_panel.h"
#include "integration/mission_claims.h"
#include "integration/thumb_steering.h"
#include "player/PlayerController.h"
#include "player/Stats/PlayerStats.h"
#include "ui/Farm/UIFarm.h"
#include "ui/Lab/UIPrototypeLab.h"
#include "world/rooms/RoomController.h"

namespace {

using banking_test::kByTheFarm;
using banking_test::Point;
using ID = MissionTypes::MissionIDType;
using FarmKind = HoplinGameDataKeys::FarmUpgradeType;
using LabKind = HoplinGameDataKeys::PrototypeLabUpgradeType;
using RoomType = RoomTypes::RoomType;

constexpr int kFramesPerSecond = 60;
constexpr std::int64_t kStartTime = 1'800'000'000;
// The ground the farm's pieces land on, the way up through the third room's gate, and the lab's
// switch and panel pad in the fourth room.
constexpr Point kFarmLanding{55.0f, 572.0f};
constexpr Point kBelowThirdGate{0.0f, 630.0f};
constexpr Point kBeyondThirdGate{0.0f, 680.0f};
constexpr Point kLabFront{-55.0f, 818.0f};
constexpr Point kLabSwitch{-55.0f, 830.0f};
constexpr Point kLabPad{-33.0f, 830.0f};
// The built-in farm: 500 acorns of capacity and 60 an hour at its first levels; its first
// AcornPerHour level costs 300 acorns.
constexpr int kFarmCapacity = 500;
// The lab's first MoveSpeed level takes two minutes.
constexpr int kLabJobSeconds = 120;

class FarmLabRoad : public ::testing::Test {
protected:
    void SetUp() override {
        engine::WallClock::SetFake(kStartTime);
        game_.Start();
        thumb_.PlayThroughHowToPlay();
        banking_test::BankingGame::CompleteFirstRoomTutorial();
        ASSERT_NO_FATAL_FAILURE(SaveAPlayerAtTheEndOfTheChain());
        game_.Restart();
    }
    void TearDown() override {
        game_.Stop();
        engine::WallClock::ClearFake();
    }

    // Frames of play; the driver moves the wall clock along with them.
    void Step(int frames) { game_.Step(frames); }
    std::string Field(const std::string& key) const { return game_.StatusField(key); }
    std::string Status() const { return game_.StatusLine(); }

    // The chain's missions before General Grater's, done; his done but not claimed; every room
    // open; the wallet and upgrades of a player who came that far; standing by the farm.
    static void SaveAPlayerAtTheEndOfTheChain() {
        SaveGameController* save = SaveGameController::Instance();
        RoomController* rooms = RoomController::Instance();
        MissionAsset* table = AssetController::Instance()->MissionAsset();
        ASSERT_TRUE(save && rooms && table);
        SaveGameData& data = save->SaveGameData();
        WorldData& world = data.WorldData;
        world.CompletedMissionList.clear();
        for (ID id = ID::ID1; id != ID::ID20;) {
            const MissionData* row = table->GetMissionData(id);
            ASSERT_NE(row, nullptr);
            world.CompletedMissionList.push_back(id);
            id = row->FollowingMission(id);
        }
        MissionSaveData last;
        last.MissionID = ID::ID20;
        last.IsCompleted = true;
        world.CurrentMissionSaveDataList.clear();
        world.CurrentMissionSaveDataList.push_back(last);
        for (int room = 1; room <= 8; ++room)
            rooms->UnlockRoom(static_cast<RoomType>(room), false);
        world.ProgressionRoom = RoomType::Room8;
        data.PlayerLevel = 20;
        for (const auto kind :
             {HoplinGameDataKeys::PlayerUpgradeType::Health, HoplinGameDataKeys::PlayerUpgradeType::ZapPower,
              HoplinGameDataKeys::PlayerUpgradeType::HealthRegen})
            data.SetPlayerUpgrade(kind, HoplinGameDataKeys::LevelType::Level5);
        CurrencyController* wallet = CurrencyController::Instance();
        wallet->AddPlayerCurrency(CurrencyTypes::CurrencyType::AcornCurrency, 6000.0f);
        wallet->AddPlayerCurrency(CurrencyTypes::CurrencyType::YellowCheeseCurrency, 400.0f);
        data.PlayerPosition = {kByTheFarm.x - 20.0f, kByTheFarm.y - 30.0f, 0.0f};
        data.PlayerRoomPosition = RoomType::Room2;
        save->SaveGame(true);
    }

    void TapAt(const engine::ui::RectTransform& target) { claims_.TapAt(target); }
    void TapOn(const char* objectName) { claims_.TapOn(objectName); }
    void TapButton(const engine::ui::Button* button) { claims_.TapButton(button); }
    const UIFarm* OpenTheFarmPanel() { return banking_test::OpenTheFarmPanel(game_, thumb_, claims_); }

    bool StepUntilCompleted(ID id, int limitFrames) { return claims_.StepUntilCompleted(id, limitFrames); }
    void Claim(ID id, ID next) { claims_.Claim(id, next); }

    static AcornGeneratorView& Farm() { return *AcornGeneratorView::Instance(); }
    static int StoredAcorns() { return static_cast<int>(std::floor(Farm().StoredAcorns())); }
    static int LabLevel() { return PlayerStats::Instance()->GetPlayerUpgradeLevel(LabKind::MoveSpeed); }

    // Walks over the ground the farm's pieces land on until none is left to pick up.
    void PickUpTheFarmsAcorns(float expectedBanked) {
        const Point around[] = {{kFarmLanding.x - 6.0f, kFarmLanding.y},
                                {kFarmLanding.x + 6.0f, kFarmLanding.y},
                                {kFarmLanding.x, kFarmLanding.y - 5.0f},
                                kFarmLanding};
        for (int round = 0; round < 12 && thumb_.BankedAcorns() < expectedBanked; ++round) {
            thumb_.WalkTo(around[round % 4], 2.0f, 10);
            Step(kFramesPerSecond / 2);
        }
    }

    void WalkUpToTheFourthRoom() {
        thumb_.WalkTo(kBelowThirdGate, 4.0f);
        thumb_.WalkTo(kBeyondThirdGate, 4.0f);
        ASSERT_EQ(Field("room"), "Room3") << Status();
    }

    engine::TemporaryFolder dataFolder_{"hoplin-farm-lab-road"};
    banking_test::BankingGame game_{dataFolder_.Path()};
    banking_test::ThumbSteering thumb_{game_};
    banking_test::MissionClaims claims_{game_, thumb_};
};

TEST_F(FarmLabRoad, TheFarmMissionUnlocksAFullFarmWhoseAcornsArePickedUpAndWhoseUpgradeCompletesIt) {
    ASSERT_EQ(Field("mission"), "ID20") << Status();
    EXPECT_EQ(Field("farm"), "locked") << "no mission has unlocked the farm yet";
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID20, ID::ID6));
    EXPECT_EQ(Field("farm"), "500/500") << "the farm mission's start unlocks a full farm: " << Status();

    // By the farm its buttons show; the collect turns the stored acorns into pieces.
    thumb_.WalkTo(kByTheFarm);
    Step(kFramesPerSecond / 2);
    ASSERT_TRUE(Farm().CollectButtonShown()) << Status();
    const float bankedBefore = thumb_.BankedAcorns();
    TapOn("Farm Collect Button");
    Step(kFramesPerSecond);
    EXPECT_EQ(StoredAcorns(), 0) << "every whole acorn left the farm: " << Status();
    ASSERT_NO_FATAL_FAILURE(PickUpTheFarmsAcorns(bankedBefore + kFarmCapacity));
    EXPECT_FLOAT_EQ(thumb_.BankedAcorns(), bankedBefore + kFarmCapacity) << Status();

    // A minute later the farm has grown one acorn.
    Step(61 * kFramesPerSecond);
    EXPECT_EQ(Field("farm"), "1/500") << Status();

    // The farm panel sells the next AcornPerHour level at its table's price.
    const UIFarm* panel = OpenTheFarmPanel();
    ASSERT_NE(panel, nullptr);
    UIFarmUpgradeItem* rate = nullptr;
    for (const auto& item : panel->ItemList())
        if (item && item->UpgradeType() == FarmKind::AcornPerHour)
            rate = item.Get();
    ASSERT_NE(rate, nullptr);
    EXPECT_NE(rate->CostText().find(">300<"), std::string::npos) << rate->CostText();
    const float bankedBeforeUpgrade = thumb_.BankedAcorns();
    TapButton(rate->PurchaseButton());
    EXPECT_FLOAT_EQ(thumb_.BankedAcorns(), bankedBeforeUpgrade - 300.0f) << Status();
    EXPECT_EQ(Farm().AcornPerHourLevel(), 1);
    EXPECT_DOUBLE_EQ(Farm().AcornGeneratePerSecond() * 3600.0, 120.0) << "the table's rate as it stands";
    TapOn("Farm Close");
    ASSERT_EQ(Field("panel"), "Game") << Status();
    ASSERT_TRUE(StepUntilCompleted(ID::ID6, kFramesPerSecond)) << Status();
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID6, ID::ID9));

    // Closed for an hour: the next start counts the time away at the bought rate, and only it.
    const double storedAtQuit = Farm().StoredAcorns();
    game_.Stop();
    engine::WallClock::AdvanceFake(3600.0);
    game_.Start();
    // An hour at 120 an hour, and at most the second the last store was stamped before the quit.
    EXPECT_GE(Farm().StoredAcorns(), storedAtQuit + 120.0) << Status();
    EXPECT_LT(Farm().StoredAcorns(), storedAtQuit + 120.5) << "the seconds played are not counted again";
    EXPECT_EQ(Field("mission"), "ID9") << Status();
}

TEST_F(FarmLabRoad, ALabJobBoughtInItsPanelFinishesWhileClosedAndTheSwitchAppliesIt) {
    // The chain up to the lab: the farm mission's upgrade bought from the panel.
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID20, ID::ID6));
    const UIFarm* farmPanel = OpenTheFarmPanel();
    ASSERT_NE(farmPanel, nullptr);
    TapButton(farmPanel->ItemList().front()->PurchaseButton());
    TapOn("Farm Close");
    ASSERT_TRUE(StepUntilCompleted(ID::ID6, kFramesPerSecond)) << Status();
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID6, ID::ID9));

    // The lab mission: find the lab in the fourth room.
    ASSERT_NO_FATAL_FAILURE(WalkUpToTheFourthRoom());
    EXPECT_EQ(Field("lab"), "idle");
    thumb_.WalkTo(kLabFront);
    ASSERT_TRUE(StepUntilCompleted(ID::ID9, 2 * kFramesPerSecond)) << Status();
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID9, ID::ID10));

    // The pad beside the lab opens its panel; a purchase starts the job and closes it.
    thumb_.WalkTo(kLabPad, 1.5f);
    Step(kFramesPerSecond / 2);
    ASSERT_EQ(Field("panel"), "PrototypeLab") << Status();
    const UIPrototypeLab* labPanel = engine::World::Get().FindObjectOfType<UIPrototypeLab>();
    ASSERT_NE(labPanel, nullptr);
    EXPECT_FALSE(labPanel->JobGroupShown()) << "no job yet";
    UIPrototypeLabUpgradeItem* speed = labPanel->Row(LabKind::MoveSpeed);
    ASSERT_NE(speed, nullptr);
    ASSERT_TRUE(speed->PurchaseClickable()) << Status();
    EXPECT_NE(speed->UpgradeTimeText().find("02:00"), std::string::npos) << speed->UpgradeTimeText();
    const float movingBefore = PlayerController::Instance()->MoveSpeed();
    TapButton(speed->PurchaseButton());
    EXPECT_EQ(Field("panel"), "Game") << "the purchase closes the panel: " << Status();
    const std::string running = Field("lab");
    ASSERT_EQ(running.rfind("running:", 0), 0u) << Status();
    EXPECT_GT(std::stoi(running.substr(8)), kLabJobSeconds - 10) << Status();
    EXPECT_LE(std::stoi(running.substr(8)), kLabJobSeconds) << Status();
    EXPECT_EQ(LabLevel(), 0) << "a running job changes nothing yet";

    // The panel shows the countdown while the job runs, with the finish-now button and the rows
    // closed to purchases.
    thumb_.WalkTo(kLabFront, 2.0f);
    thumb_.WalkTo(kLabPad, 1.5f);
    Step(kFramesPerSecond / 2);
    ASSERT_EQ(Field("panel"), "PrototypeLab") << Status();
    EXPECT_TRUE(labPanel->JobGroupShown());
    EXPECT_FALSE(speed->PurchaseClickable());
    EXPECT_TRUE(speed->Locked());
    TapOn("Lab Close");
    thumb_.WalkTo(kLabFront, 2.0f);

    // Closed for longer than the job takes: the next start finds it done, not yet applied.
    game_.Stop();
    engine::WallClock::AdvanceFake(kLabJobSeconds + 5.0);
    game_.Start();
    Step(kFramesPerSecond);
    EXPECT_EQ(Field("lab"), "done") << Status();
    EXPECT_EQ(LabLevel(), 0);
    EXPECT_EQ(Field("mission"), "ID10");
    // Back where the last save left the character: by the pad, the panel may have opened.
    if (Field("panel") == "PrototypeLab") {
        const UIPrototypeLab* afterRestart = engine::World::Get().FindObjectOfType<UIPrototypeLab>();
        ASSERT_NE(afterRestart, nullptr);
        EXPECT_NE(afterRestart->JobButtonText().find("Collect"), std::string::npos)
            << "a finished job waits for its collection: " << afterRestart->JobButtonText();
        TapOn("Lab Close");
    }
    ASSERT_EQ(Field("panel"), "Game") << Status();

    // Stepping onto the lab's switch applies it.
    if (Field("room") != "Room3") {
        ASSERT_NO_FATAL_FAILURE(WalkUpToTheFourthRoom());
    }
    // The room's robots crowd the character, and may push it back onto the pad, which opens the
    // panel again: closed, and on to the switch while the zapper clears the way.
    for (int attempt = 0; attempt < 30 && Field("lab") != "idle"; ++attempt) {
        if (Field("panel") == "PrototypeLab")
            TapOn("Lab Close");
        thumb_.WalkTo(kLabSwitch, 1.5f, 6);
        Step(kFramesPerSecond);
    }
    EXPECT_EQ(Field("lab"), "idle") << Status();
    EXPECT_EQ(LabLevel(), 1);
    EXPECT_GT(PlayerController::Instance()->MoveSpeed(), movingBefore) << "the lab's walking speed counts";
    ASSERT_TRUE(StepUntilCompleted(ID::ID10, kFramesPerSecond)) << Status();

    // The next purchase is open again.
    thumb_.WalkTo(kLabPad, 1.5f);
    Step(kFramesPerSecond / 2);
    ASSERT_EQ(Field("panel"), "PrototypeLab") << Status();
    const UIPrototypeLab* reopened = engine::World::Get().FindObjectOfType<UIPrototypeLab>();
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->Row(LabKind::MoveSpeed)->PurchaseClickable()) << Status();
}

TEST_F(FarmLabRoad, ARewardedAdFinishesTheRunningJobAndThePanelsButtonCollectsIt) {
    // Straight to the lab, whose room the save has open.
    ASSERT_NO_FATAL_FAILURE(WalkUpToTheFourthRoom());
    thumb_.WalkTo(kLabFront);
    thumb_.WalkTo(kLabPad, 1.5f);
    Step(kFramesPerSecond / 2);
    ASSERT_EQ(Field("panel"), "PrototypeLab") << Status();
    const UIPrototypeLab* panel = engine::World::Get().FindObjectOfType<UIPrototypeLab>();
    ASSERT_NE(panel, nullptr);
    TapButton(panel->Row(LabKind::SlotCapacity)->PurchaseButton());
    ASSERT_EQ(Field("lab").rfind("running:", 0), 0u) << Status();
    const int slotsBefore = PlayerController::Instance()->MaxSlotCapacity();

    // Back on the pad: the job group's button offers to finish the job for an ad.
    thumb_.WalkTo(kLabFront, 2.0f);
    thumb_.WalkTo(kLabPad, 1.5f);
    Step(kFramesPerSecond / 2);
    ASSERT_EQ(Field("panel"), "PrototypeLab") << Status();
    TapButton(panel->JobButton());
    ASSERT_EQ(Field("panel"), "Confirm") << Status();
    TapOn("confirm_watch");
    for (int frame = 0; frame < 10 * kFramesPerSecond && Field("lab") != "done"; ++frame)
        Step(1);
    ASSERT_EQ(Field("lab"), "done") << "the ad's reward finishes the job: " << Status();
    EXPECT_EQ(PlayerController::Instance()->MaxSlotCapacity(), slotsBefore)
        << "not applied before its collection";

    // The panel's button collects it where the character stands.
    for (int attempt = 0; attempt < 5 && Field("panel") != "PrototypeLab"; ++attempt) {
        if (Field("panel") != "Game")
            Step(kFramesPerSecond);
        thumb_.WalkTo(kLabFront, 2.0f);
        thumb_.WalkTo(kLabPad, 1.5f);
        Step(kFramesPerSecond / 2);
    }
    ASSERT_EQ(Field("panel"), "PrototypeLab") << Status();
    EXPECT_NE(panel->JobButtonText().find("Collect"), std::string::npos) << panel->JobButtonText();
    TapButton(panel->JobButton());
    EXPECT_EQ(Field("lab"), "idle") << Status();
    EXPECT_EQ(PlayerController::Instance()->MaxSlotCapacity(), slotsBefore + 1) << Status();
    EXPECT_FALSE(panel->JobGroupShown());
}

}  // namespace
