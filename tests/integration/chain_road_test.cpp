// The default game from a fresh install, by a player's fingers only: the loading scene, the age
// gate answered by taps on its controls, the how-to-play panel played through, then mission after
// mission in the order the chain gives them, each claimed by a tap on its row and its reward card
// closed, through the rooms' gates as each mission opens them, and the saved-up acorns spent on
// the upgrade panel.
#include <gtest/gtest.h>

#include "integration/chain_checkpoint.h"

namespace {

using banking_test::Point;

class ChainRoad : public banking_test::ChainLegTest {
protected:
    ChainRoad() : ChainLegTest("hoplin-chain-road") {}

    // The third room's hall, where its guards and the Mad Tinkerer stand, and the front of its
    // generator.
    static constexpr Point kGuardHall{0.0f, 470.0f};
    static constexpr Point kGeneratorFront{-30.0f, 448.0f};
};

TEST_F(ChainRoad, ANewPlayerPlaysFromAFreshInstallThroughTheMadTinkererOntoTheFifthRoomsSwitch) {
    // The loading scene asked for the age before anything else; the taps answered it.
    EXPECT_EQ(Field("privacy"), "13plus:allowed") << Status();
    EXPECT_EQ(Field("scene"), "Game") << Status();
    EXPECT_EQ(Field("tutorial"), "open") << Status();

    ASSERT_NO_FATAL_FAILURE(PlayIntoTheThirdRoom());
    ASSERT_NO_FATAL_FAILURE(StartTheFirstDiscoParty());

    // The acorns saved up so far buy a faster walk, a stronger zap and a bigger bucket.
    for (const UpgradeKind kind : {UpgradeKind::MoveSpeed, UpgradeKind::MoveSpeed, UpgradeKind::ZapPower,
                                   UpgradeKind::ZapPower, UpgradeKind::ZapPower, UpgradeKind::SlotCapacity}) {
        ASSERT_NO_FATAL_FAILURE(BuyUpgrade(kind));
    }
    EXPECT_EQ(Field("panel"), "Game") << Status();
    EXPECT_EQ(Field("room"), "Room2") << Status();
    ASSERT_EQ(Field("mission"), "ID7") << Status();
    // From here on the character walks faster than the base speed: the thumb's drags follow.
    thumb_.HoldDragsForTheCharactersSpeed(true);

    // The guard hats, dropped by the hall's guards, count once carried down to the furnace.
    ASSERT_NO_FATAL_FAILURE(HuntUntilCompleted(ID::ID7, kGuardHall, 600, Banking::Often));
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID7, ID::ID21));
    EXPECT_GE(Banked("YellowCheeseCurrency"), 20.0f) << "the hats' reward is yellow cheese: " << Status();

    // The hall's generator, repaired, meets the room's gate objective.
    ASSERT_NO_FATAL_FAILURE(WalkToRoom(2));
    ASSERT_NO_FATAL_FAILURE(RepairMachineAt(kGeneratorFront));
    ASSERT_TRUE(StepUntilCompleted(ID::ID21, 2 * kFramesPerSecond)) << Status();
    EXPECT_EQ(Field("objective"), "Room2:1/1") << Status();
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID21, ID::ID8));

    // The Mad Tinkerer recovers his health as soon as nobody zaps him, and his blows knock a weak
    // character out: a stronger zap and a tougher character first, then no trips to the furnace
    // until he falls.
    for (const UpgradeKind kind :
         {UpgradeKind::ZapPower, UpgradeKind::ZapPower, UpgradeKind::ZapPower, UpgradeKind::Health,
          UpgradeKind::Health, UpgradeKind::Health, UpgradeKind::HealthRegen}) {
        ASSERT_NO_FATAL_FAILURE(BuyUpgrade(kind));
    }
    ASSERT_NO_FATAL_FAILURE(HuntUntilCompleted(ID::ID8, kGuardHall, 1200, Banking::Never));
    const float yellowBeforeTheClaim = Banked("YellowCheeseCurrency");
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID8, ID::ID22));
    EXPECT_FLOAT_EQ(Banked("YellowCheeseCurrency"), yellowBeforeTheClaim + 40.0f) << Status();

    // The fourth room, which the Mad Tinkerer's fall opened: the pull beam bought, and the
    // room's block pulled down onto its switch from below.
    ASSERT_NO_FATAL_FAILURE(WalkToRoom(3));
    EXPECT_EQ(Field("objective"), "Room3:0/1") << Status();
    ASSERT_NO_FATAL_FAILURE(BuyUpgrade(UpgradeKind::PullPower));
    ASSERT_TRUE(StepUntilCompleted(ID::ID22, kFramesPerSecond)) << Status();
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID22, ID::ID23));
    ASSERT_NO_FATAL_FAILURE(PullTheBlockOntoTheSwitch(3, ID::ID23));
    EXPECT_EQ(Field("objective"), "Room3:1/1")
        << "the block on the switch meets the gate objective: " << Status();
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID23, ID::ID11));

    // 150 yellow cheese banked: every robot of the fourth room drops a piece of it among its
    // acorns. The acorns saved up buy a bigger bucket, and so do those banked on the way, so
    // that more cheese comes down to the furnace with each trip.
    afterBanking_ = [this] { BuyUpgradeIfAffordable(UpgradeKind::SlotCapacity); };
    ASSERT_NO_FATAL_FAILURE(BuyUpgrade(UpgradeKind::SlotCapacity));
    ASSERT_NO_FATAL_FAILURE(
        HuntUntilCompleted(ID::ID11, kFourthRoomMiddle, 900, Banking::WhenFull, Prey::RoomRobots));
    afterBanking_ = nullptr;
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID11, ID::ID12));

    // The fifth room, which the banked cheese opened, and its block pulled onto its switch as
    // the fourth room's was.
    ASSERT_NO_FATAL_FAILURE(WalkToRoom(4));
    EXPECT_EQ(Field("objective"), "Room4:0/1") << Status();
    ASSERT_NO_FATAL_FAILURE(PullTheBlockOntoTheSwitch(4, ID::ID12));
    EXPECT_EQ(Field("objective"), "Room4:1/1") << Status();
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID12, ID::ID13));
    // The chain goes on with the Super Fly Bot, the fifth room's boss, where the next leg of the
    // road starts.
    EXPECT_EQ(Field("mission"), "ID13") << Status();
    // Short of the acorns the next leg starts with, the player hunts the fourth room's robots
    // for more first.
    ASSERT_NO_FATAL_FAILURE(FarmUntilCovering(banking_test::kBeforeTheSuperFlyBot, kFourthRoomMiddle, 600));
    ExpectTheGameCovers(banking_test::kBeforeTheSuperFlyBot);
}

}  // namespace
