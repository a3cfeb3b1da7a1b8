// The mission chain played on from the fifth room's boss, by a player's fingers only, in two legs
// each from a save written where the leg before it ends. The acorns banked on the way buy a
// stronger zap and a tougher character at the furnace's room before each boss; each boss is
// awaited at the quiet top of its room, where the room's other robots leave it alone to the zap,
// and its drops are banked before its claim. The Super Fly Bot falls and the sixth room's pump is
// repaired; then its Super Chef falls, and the seventh room's crane is repaired and its block
// pulled onto its switch, where the upper rooms' leg starts.
#include <gtest/gtest.h>

#include <string>

#include "integration/chain_checkpoint.h"

namespace {

using banking_test::ChainCheckpoint;
using banking_test::Point;

class FifthAndSixthRoomsRoad : public banking_test::ChainLegTest {
protected:
    explicit FifthAndSixthRoomsRoad(const char* folderName) : ChainLegTest(folderName) {}

    // The quiet tops of the fifth and sixth rooms, where their bosses are awaited, and the fronts
    // of the sixth and seventh rooms' machines.
    static constexpr Point kFifthRoomTop{20.0f, 1125.0f};
    static constexpr Point kSixthRoomTop{40.0f, 1390.0f};
    // The fifth room's floor, round which its robots keep to their posts.
    static constexpr Point kFifthRoomMiddle{0.0f, 1040.0f};
    static constexpr Point kPumpFront{-30.0f, 1228.0f};
    static constexpr Point kCraneFront{-50.0f, 1488.0f};
    // The seventh room's block stands right of the others'.
    static constexpr float kSeventhRoomBlockX = 50.0f;

    // From the checkpoint, buys a zap, two health levels and a regeneration level for the fight,
    // stands at the top of the boss's room until the boss has come and fallen, then banks its
    // drops at the furnace, out of reach of the room's robots, and claims the mission there.
    void BringDownTheBossFrom(const ChainCheckpoint& start, ID boss, Point top, ID next) {
        ASSERT_NO_FATAL_FAILURE(RestartAt(start));
        thumb_.HoldDragsForTheCharactersSpeed(true);
        ASSERT_NO_FATAL_FAILURE(BuyAtTheFurnace(
            {UpgradeKind::ZapPower, UpgradeKind::Health, UpgradeKind::Health, UpgradeKind::HealthRegen},
            top));
        ASSERT_NO_FATAL_FAILURE(HuntUntilCompleted(boss, top, 600, Banking::Never, Prey::ComingToTheGround));
        ASSERT_NO_FATAL_FAILURE(BankAtTheFurnace());
        ASSERT_NO_FATAL_FAILURE(Claim(boss, next));
    }
};

class ChainRoadFromTheSuperFlyBot : public FifthAndSixthRoomsRoad {
protected:
    ChainRoadFromTheSuperFlyBot() : FifthAndSixthRoomsRoad("hoplin-chain-road-fifth-room") {}
};

class ChainRoadFromTheSuperChef : public FifthAndSixthRoomsRoad {
protected:
    ChainRoadFromTheSuperChef() : FifthAndSixthRoomsRoad("hoplin-chain-road-sixth-room") {}
};

TEST_F(ChainRoadFromTheSuperFlyBot, APlayerBringsDownTheFifthRoomsBossAndRepairsTheSixthRoomsPump) {
    ASSERT_NO_FATAL_FAILURE(
        BringDownTheBossFrom(banking_test::kBeforeTheSuperFlyBot, ID::ID13, kFifthRoomTop, ID::ID24));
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

TEST_F(ChainRoadFromTheSuperChef, APlayerBringsDownTheSixthRoomsBossOntoTheSeventhRoomsSwitch) {
    ASSERT_NO_FATAL_FAILURE(
        BringDownTheBossFrom(banking_test::kBeforeTheSuperChef, ID::ID15, kSixthRoomTop, ID::ID25));

    // The seventh room, which the Super Chef's fall opened: its crane repaired, and its block
    // pulled onto its switch.
    ASSERT_NO_FATAL_FAILURE(ReturnFromTheFurnace(kCraneFront));
    ASSERT_NO_FATAL_FAILURE(RepairMachineAt(kCraneFront));
    ASSERT_TRUE(StepUntilCompleted(ID::ID25, 2 * kFramesPerSecond)) << Status();
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID25, ID::ID28));
    ASSERT_NO_FATAL_FAILURE(PullTheBlockOntoTheSwitch(6, ID::ID28, kSeventhRoomBlockX));
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID28, ID::ID17));

    // The crane's and the switch's acorns buy the zap the Super Constructor asks for; the
    // fifth room's robots, worth more than the fourth's, give the experience it asks for.
    ASSERT_NO_FATAL_FAILURE(BuyAtTheFurnace({UpgradeKind::ZapPower}, kFifthRoomMiddle));
    ASSERT_NO_FATAL_FAILURE(
        FarmUntilCovering(banking_test::kBeforeTheSuperConstructor, kFifthRoomMiddle, 900));
    ExpectTheGameCovers(banking_test::kBeforeTheSuperConstructor);
}

}  // namespace
