// The mission chain played on from the fifth room's boss, by a player's fingers only, from a save
// written where the road's first leg ends. The acorns banked on the way buy a stronger zap and a
// tougher character at the furnace's room before the boss; the boss is awaited at the quiet top
// of its room, where the room's other robots leave it alone to the zap, and its drops are banked
// before its claim. The Super Fly Bot falls and the sixth room's pump is repaired, where the next
// leg starts.
#include <gtest/gtest.h>

#include <string>

#include "integration/chain_checkpoint.h"

namespace {

using banking_test::Point;

class FifthAndSixthRoomsRoad : public banking_test::ChainLegTest {
protected:
    explicit FifthAndSixthRoomsRoad(const char* folderName) : ChainLegTest(folderName) {}

    // The quiet top of the fifth room, where its boss is awaited, and the front of the sixth
    // room's pump.
    static constexpr Point kFifthRoomTop{20.0f, 1125.0f};
    static constexpr Point kPumpFront{-30.0f, 1228.0f};

    // Stands at the top of the boss's room until the boss has come and fallen, then banks its
    // drops at the furnace, out of reach of the room's robots, and claims the mission there.
    void AwaitTheBossAndClaim(ID boss, Point top, ID next) {
        ASSERT_NO_FATAL_FAILURE(HuntUntilCompleted(boss, top, 600, Banking::Never, Prey::ComingToTheGround));
        ASSERT_NO_FATAL_FAILURE(BankAtTheFurnace());
        ASSERT_NO_FATAL_FAILURE(Claim(boss, next));
    }
};

class ChainRoadFromTheSuperFlyBot : public FifthAndSixthRoomsRoad {
protected:
    ChainRoadFromTheSuperFlyBot() : FifthAndSixthRoomsRoad("hoplin-chain-road-fifth-room") {}
};

TEST_F(ChainRoadFromTheSuperFlyBot, APlayerBringsDownTheFifthRoomsBossAndRepairsTheSixthRoomsPump) {
    ASSERT_NO_FATAL_FAILURE(RestartAt(banking_test::kBeforeTheSuperFlyBot));
    thumb_.HoldDragsForTheCharactersSpeed(true);

    ASSERT_NO_FATAL_FAILURE(BuyAtTheFurnace(
        {UpgradeKind::ZapPower, UpgradeKind::Health, UpgradeKind::Health, UpgradeKind::HealthRegen},
        kFifthRoomTop));
    ASSERT_NO_FATAL_FAILURE(AwaitTheBossAndClaim(ID::ID13, kFifthRoomTop, ID::ID24));
    EXPECT_EQ(Field("bots").find("helper:Deactivete"), std::string::npos)
        << "the boss's claim unlocks the helper: " << Status();

    // The sixth room, which the Super Fly Bot's fall opened, and its pump repaired.
    ASSERT_NO_FATAL_FAILURE(ReturnFromTheFurnace(kPumpFront));
    ASSERT_NO_FATAL_FAILURE(RepairMachineAt(kPumpFront));
    ASSERT_TRUE(StepUntilCompleted(ID::ID24, 2 * kFramesPerSecond)) << Status();
    EXPECT_EQ(Field("objective"), "Room5:1/1") << Status();
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID24, ID::ID15));
    ASSERT_NO_FATAL_FAILURE(FarmUntilCovering(banking_test::kBeforeTheSuperChef, kFourthRoomMiddle, 600));
    ExpectTheGameCovers(banking_test::kBeforeTheSuperChef);
}

}  // namespace
