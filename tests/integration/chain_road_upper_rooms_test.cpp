// The mission chain played on through its upper rooms, by a player's fingers only, in legs that
// start from saves written where the one before ends: the Super Constructor and the eighth room's
// beacon first.
//
// A boss hunts the character all over its room and recovers its health as soon as nobody zaps
// it, while the zapper fires at the weakest robot in reach: the character waits for the boss at a
// clearing of its room where no robot keeps its post, so that the zapper fires at the boss alone
// from its first blow to its fall.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "integration/chain_checkpoint.h"
#include "integration/farm_panel.h"
#include "player/PlayerController.h"
#include "ui/Farm/UIFarm.h"
#include "ui/Lab/UIPrototypeLab.h"

namespace {

using banking_test::ChainCheckpoint;
using banking_test::Point;

// The Super Constructor's fall paid its experience; the beacon's repair three thousand acorns and
// the boss's claim sixty blue cheese, nothing of which is spent yet.
const ChainCheckpoint kBeforeTheSuperScientist{ChainCheckpoint::ID::ID19,
                                               RoomTypes::RoomType::Room7,
                                               14,
                                               banking_test::kBeforeTheSuperConstructor.upgrades,
                                               {{ChainCheckpoint::CurrencyType::AcornCurrency, 5000.0f},
                                                {ChainCheckpoint::CurrencyType::YellowCheeseCurrency, 150.0f},
                                                {ChainCheckpoint::CurrencyType::BlueCheeseCurrency, 90.0f}}};

// A zap level and two of regeneration bought before the Super Scientist; the reactor core's
// repair paid four thousand acorns and the scientist's claim forty orange cheese.
const ChainCheckpoint kBeforeGeneralGrater{ChainCheckpoint::ID::ID20,
                                           RoomTypes::RoomType::Room8,
                                           15,
                                           {{ChainCheckpoint::UpgradeKind::SlotCapacity, 6},
                                            {ChainCheckpoint::UpgradeKind::MoveSpeed, 2},
                                            {ChainCheckpoint::UpgradeKind::ZapPower, 10},
                                            {ChainCheckpoint::UpgradeKind::PullPower, 1},
                                            {ChainCheckpoint::UpgradeKind::Health, 7},
                                            {ChainCheckpoint::UpgradeKind::HealthRegen, 5}},
                                           {{ChainCheckpoint::CurrencyType::AcornCurrency, 5000.0f},
                                            {ChainCheckpoint::CurrencyType::YellowCheeseCurrency, 80.0f},
                                            {ChainCheckpoint::CurrencyType::OrangeCheeseCurrency, 40.0f}}};

class UpperRoomsLeg : public banking_test::ChainLegTest {
protected:
    explicit UpperRoomsLeg(const char* folderName) : ChainLegTest(folderName) {}

    // The clearings where the bosses are met: above the seventh room's robots, by the eighth
    // room's top right corner, and above the ninth room's robots.
    static constexpr Point kSeventhRoomClearing{0.0f, 1630.0f};
    static constexpr Point kEighthRoomClearing{40.0f, 1935.0f};
    static constexpr Point kNinthRoomClearing{20.0f, 2110.0f};
    // The fronts of the eighth room's beacon and the ninth room's reactor core.
    static constexpr Point kBeaconFront{-30.0f, 1748.0f};
    static constexpr Point kCoreFront{-30.0f, 2048.0f};

    void SetUp() override {
        ChainLegTest::SetUp();
        thumb_.HoldDragsForTheCharactersSpeed(true);
    }

    // Through the rooms' gates to the point's room, one gate after another; a character knocked
    // out on the way wakes by the furnace, in its nook below the gate's line, and steps out of it
    // onto that line first.
    void WalkThroughTheRoomsTo(Point ground) {
        const int room = RoomAt(ground.y);
        const int furnaceRoom = RoomAt(banking_test::FirstRoomRoad::kFurnaceFront.y);
        for (int gate = 0; gate < 40 && CharacterRoom() != room; ++gate) {
            const int at = CharacterRoom();
            if (at == furnaceRoom)
                thumb_.WalkTo(banking_test::FirstRoomRoad::kBeyondGate, 4.0f);
            const bool up = room > at;
            const int wall = up ? at : at - 1;
            thumb_.WalkTo(up ? BeforeGate(wall) : BeyondGate(wall), 4.0f);
            thumb_.WalkTo(up ? BeyondGate(wall) : BeforeGate(wall), 4.0f);
        }
        ASSERT_EQ(CharacterRoom(), room) << Status();
    }

    float CharacterHealth() const { return PlayerController::Instance()->CurrentHealth(); }

    // Waits at the clearing for the boss until it falls; a knocked-out character, whom the boss
    // outlasted and who finds it at full health again, comes back up and waits there anew. The
    // lowest health the character fell to shows that the boss's blows told.
    void FightTheBossAt(ID id, Point clearing) {
        const float fullHealth = PlayerController::Instance()->MaxHealth();
        float lowestHealth = CharacterHealth();
        for (int round = 0; round < 600 && !StepUntilCompleted(id, 1); ++round) {
            if (CharacterRoom() != RoomAt(clearing.y)) {
                ASSERT_NO_FATAL_FAILURE(WalkThroughTheRoomsTo(clearing));
            }
            thumb_.WalkTo(clearing, 3.0f, 3);
            Step(kFramesPerSecond / 2);
            lowestHealth = std::min(lowestHealth, CharacterHealth());
        }
        ASSERT_TRUE(StepUntilCompleted(id, kFramesPerSecond)) << Status();
        EXPECT_LT(lowestHealth, 0.9f * fullHealth) << "the boss's blows told";
        ASSERT_NO_FATAL_FAILURE(CloseTheKnockOutMessage());
    }

    // A character knocked out by the boss's last blows wakes by the furnace under the "Out of
    // power" message, which a tap anywhere closes once it takes taps; until then it would swallow
    // the claim's tap.
    void CloseTheKnockOutMessage() {
        for (int frame = 0; frame < 5 * kFramesPerSecond && Field("warning") == "shown"; ++frame)
            Step(1);
        if (Field("warning") == "tappable") {
            const engine::Vector2 anywhere{270.0f, 300.0f};
            engine::Input::PushPointerDown(0, anywhere);
            Step(1);
            engine::Input::PushPointerUp(0, anywhere);
            Step(2 * kFramesPerSecond);
        }
        ASSERT_EQ(Field("warning"), "hidden") << Status();
    }

    // Stands in front of the machine until its repair meets the mission, back up from the
    // furnace after a knock-out among the room's robots.
    void RepairForTheMission(ID id, Point front) {
        for (int round = 0; round < 120 && !StepUntilCompleted(id, 1); ++round) {
            if (CharacterRoom() != RoomAt(front.y)) {
                ASSERT_NO_FATAL_FAILURE(WalkThroughTheRoomsTo(front));
            }
            thumb_.WalkTo(front, 2.0f, 3);
            Step(kFramesPerSecond / 2);
        }
        ASSERT_TRUE(StepUntilCompleted(id, 2 * kFramesPerSecond)) << Status();
    }
};

class ChainRoadFromTheSuperConstructor : public UpperRoomsLeg {
protected:
    ChainRoadFromTheSuperConstructor() : UpperRoomsLeg("hoplin-chain-road-super-constructor") {}
};

TEST_F(ChainRoadFromTheSuperConstructor, APlayerBringsDownTheSuperConstructorAndRepairsTheEighthRoomsBeacon) {
    ASSERT_NO_FATAL_FAILURE(RestartAt(banking_test::kBeforeTheSuperConstructor));
    ASSERT_NO_FATAL_FAILURE(WalkThroughTheRoomsTo(kSeventhRoomClearing));
    ASSERT_NO_FATAL_FAILURE(FightTheBossAt(ID::ID17, kSeventhRoomClearing));
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID17, ID::ID26));

    // Its fall opened the eighth room.
    ASSERT_NO_FATAL_FAILURE(WalkThroughTheRoomsTo(kBeaconFront));
    EXPECT_EQ(Field("objective"), "Room7:0/1") << Status();
    ASSERT_NO_FATAL_FAILURE(RepairForTheMission(ID::ID26, kBeaconFront));
    EXPECT_EQ(Field("objective"), "Room7:1/1") << Status();
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID26, ID::ID19));
    ExpectTheGameCovers(kBeforeTheSuperScientist);
}

class ChainRoadFromTheSuperScientist : public UpperRoomsLeg {
protected:
    ChainRoadFromTheSuperScientist() : UpperRoomsLeg("hoplin-chain-road-super-scientist") {}
};

TEST_F(ChainRoadFromTheSuperScientist, APlayerBringsDownTheSuperScientistAndRepairsTheReactorCore) {
    ASSERT_NO_FATAL_FAILURE(RestartAt(kBeforeTheSuperScientist));
    // The beacon's acorns buy a stronger zap and quicker regeneration on the way up.
    ASSERT_NO_FATAL_FAILURE(BuyAtTheFurnace(
        {UpgradeKind::ZapPower, UpgradeKind::HealthRegen, UpgradeKind::HealthRegen}, kEighthRoomClearing));
    ASSERT_NO_FATAL_FAILURE(FightTheBossAt(ID::ID19, kEighthRoomClearing));
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID19, ID::ID29));

    // Its fall opened the ninth room, the last.
    ASSERT_NO_FATAL_FAILURE(WalkThroughTheRoomsTo(kCoreFront));
    ASSERT_NO_FATAL_FAILURE(RepairForTheMission(ID::ID29, kCoreFront));
    EXPECT_EQ(Field("objective"), "Room8:1/1") << Status();
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID29, ID::ID20));
    ExpectTheGameCovers(kBeforeGeneralGrater);
}

class ChainRoadFromGeneralGrater : public UpperRoomsLeg {
protected:
    ChainRoadFromGeneralGrater() : UpperRoomsLeg("hoplin-chain-road-general-grater") {}

    // By the third room's farm, and the fourth room's lab: its front, its switch and the pad
    // that opens its panel.
    static constexpr Point kByTheFarm = banking_test::kByTheFarm;
    static constexpr Point kLabFront{-55.0f, 818.0f};
    static constexpr Point kLabSwitch{-55.0f, 830.0f};
    static constexpr Point kLabPad{-33.0f, 830.0f};
    // The lab's first walking-speed level takes two minutes.
    static constexpr int kLabJobSeconds = 120;

    void TapButton(const engine::ui::Button* button) { claims_.TapButton(button); }

    static bool Shown(const char* name) {
        const engine::GameObject* object = engine::World::Get().Find(name);
        return object && object->ActiveInHierarchy();
    }

    // The next level of the farm's acorns an hour, bought from its panel beside it.
    void UpgradeTheFarm() {
        const UIFarm* panel = banking_test::OpenTheFarmPanel(game_, thumb_, claims_);
        ASSERT_NE(panel, nullptr);
        for (const auto& item : panel->ItemList())
            if (item && item->UpgradeType() == HoplinGameDataKeys::FarmUpgradeType::AcornPerHour) {
                ASSERT_TRUE(item->PurchaseClickable()) << Status();
                ASSERT_NO_FATAL_FAILURE(TapButton(item->PurchaseButton()));
            }
        TapOn("Farm Close");
        ASSERT_EQ(Field("panel"), "Game") << Status();
    }

    // A walking-speed job bought on the lab's panel, waited out beside it, and applied by a step
    // onto its switch.
    void FinishALabUpgrade() {
        thumb_.WalkTo(kLabPad, 1.5f);
        Step(kFramesPerSecond / 2);
        ASSERT_EQ(Field("panel"), "PrototypeLab") << Status();
        const UIPrototypeLab* panel = engine::World::Get().FindObjectOfType<UIPrototypeLab>();
        ASSERT_NE(panel, nullptr);
        UIPrototypeLabUpgradeItem* speed = panel->Row(HoplinGameDataKeys::PrototypeLabUpgradeType::MoveSpeed);
        ASSERT_NE(speed, nullptr);
        ASSERT_TRUE(speed->PurchaseClickable()) << Status();
        ASSERT_NO_FATAL_FAILURE(TapButton(speed->PurchaseButton()));
        ASSERT_EQ(Field("lab").rfind("running:", 0), 0u) << Status();
        ASSERT_NO_FATAL_FAILURE(StandByTheLabUntil(kLabFront, "done", kLabJobSeconds + 10));
        ASSERT_NO_FATAL_FAILURE(StandByTheLabUntil(kLabSwitch, "idle", 30));
    }

    // Keeps to the spot by the lab, second by second, until the lab shows the state, closing its
    // panel whenever the room's robots push the character back onto its pad.
    void StandByTheLabUntil(Point spot, const std::string& state, int seconds) {
        for (int second = 0; second < seconds && Field("lab") != state; ++second) {
            if (Field("panel") == "PrototypeLab")
                TapOn("Lab Close");
            thumb_.WalkTo(spot, 1.5f, 6);
            Step(kFramesPerSecond);
        }
        ASSERT_EQ(Field("lab"), state) << Status();
    }

    // The terminator's HUD button and the stand-in rewarded ad that brings it.
    void SummonTheTerminator() {
        TapOn("Terminator Activate Button");
        ASSERT_EQ(Field("panel"), "Confirm") << Status();
        TapOn("confirm_watch");
    }

    // The shop's free bronze box after the stand-in ad, opened and put away.
    void OpenTheFreeLootBox() {
        thumb_.PressOn("hud_shop_button", 2);
        ASSERT_EQ(Field("panel"), "PremiumShop") << Status();
        Step(2 * kFramesPerSecond);
        ASSERT_TRUE(Shown("shop_item_LootBoxTier1_free")) << Status();
        thumb_.PressOn("shop_item_LootBoxTier1_free", 2);
        ASSERT_EQ(Field("panel"), "Confirm") << Status();
        thumb_.PressOn("confirm_watch", 2);
        for (int frame = 0; frame < 20 * kFramesPerSecond && Field("panel") != "LootBox"; ++frame)
            Step(1);
        ASSERT_EQ(Field("panel"), "LootBox") << Status();
        Step(kFramesPerSecond / 2);
        thumb_.PressOn("lootbox_tap", 2);
        Step(2 * kFramesPerSecond);
        thumb_.PressOn("lootbox_back", 2);
        Step(kFramesPerSecond);
        thumb_.PressOn("shop_close", 2);
        ASSERT_EQ(Field("panel"), "Game") << Status();
    }
};

TEST_F(ChainRoadFromGeneralGrater, APlayerBringsDownGeneralGraterAndPlaysTheChainToItsEnd) {
    ASSERT_NO_FATAL_FAILURE(RestartAt(kBeforeGeneralGrater));
    ASSERT_NO_FATAL_FAILURE(WalkThroughTheRoomsTo(kNinthRoomClearing));
    ASSERT_NO_FATAL_FAILURE(FightTheBossAt(ID::ID20, kNinthRoomClearing));
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID20, ID::ID6));

    // Back down to the third room, whose farm the farm mission's start unlocked.
    ASSERT_NO_FATAL_FAILURE(WalkThroughTheRoomsTo(kByTheFarm));
    ASSERT_NO_FATAL_FAILURE(UpgradeTheFarm());
    ASSERT_TRUE(StepUntilCompleted(ID::ID6, kFramesPerSecond)) << Status();
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID6, ID::ID9));

    // The fourth room's lab.
    ASSERT_NO_FATAL_FAILURE(WalkThroughTheRoomsTo(kLabFront));
    thumb_.WalkTo(kLabFront);
    ASSERT_TRUE(StepUntilCompleted(ID::ID9, 2 * kFramesPerSecond)) << Status();
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID9, ID::ID10));
    ASSERT_NO_FATAL_FAILURE(FinishALabUpgrade());
    ASSERT_TRUE(StepUntilCompleted(ID::ID10, kFramesPerSecond)) << Status();
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID10, ID::ID27));

    // The terminator, whose button has stood on the HUD since the Super Chef fell.
    ASSERT_NO_FATAL_FAILURE(SummonTheTerminator());
    ASSERT_TRUE(StepUntilCompleted(ID::ID27, 20 * kFramesPerSecond)) << Status();
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID27, ID::ID18));

    // The loot box, the chain's last mission: its claim leaves no mission at hand.
    ASSERT_NO_FATAL_FAILURE(OpenTheFreeLootBox());
    ASSERT_TRUE(StepUntilCompleted(ID::ID18, kFramesPerSecond)) << Status();
    MissionUIItemView* row = Row(ID::ID18);
    ASSERT_NE(row, nullptr);
    TapAt(*row->Transform());
    ASSERT_EQ(Field("panel"), "Collect") << Status();
    TapOn("collect_ok");
    EXPECT_EQ(Field("panel"), "Game") << Status();
    EXPECT_EQ(Field("mission"), "none") << "the chain is played to its end: " << Status();
}

}  // namespace
