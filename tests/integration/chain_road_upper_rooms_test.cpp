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

#include "integration/chain_checkpoint.h"
#include "player/PlayerController.h"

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

class UpperRoomsLeg : public banking_test::ChainLegTest {
protected:
    explicit UpperRoomsLeg(const char* folderName) : ChainLegTest(folderName) {}

    // The clearings where the bosses are met: above the seventh room's robots, by the eighth
    // room's top right corner, and above the ninth room's robots.
    static constexpr Point kSeventhRoomClearing{0.0f, 1630.0f};
    static constexpr Point kEighthRoomClearing{40.0f, 1935.0f};
    static constexpr Point kNinthRoomClearing{0.0f, 2150.0f};
    // The fronts of the eighth room's beacon and the ninth room's reactor core.
    static constexpr Point kBeaconFront{-30.0f, 1748.0f};
    static constexpr Point kCoreFront{-30.0f, 2048.0f};

    void SetUp() override {
        ChainLegTest::SetUp();
        thumb_.HoldDragsForTheCharactersSpeed(true);
    }

    float CharacterHealth() const { return PlayerController::Instance()->CurrentHealth(); }

    // Waits at the clearing for the boss until it falls; a knocked-out character, whom the boss
    // outlasted at full health again, comes back up from the furnace and waits there anew. The
    // lowest health the character fell to shows how hard the fight was.
    void FightTheBossAt(ID id, Point clearing, float& lowestHealth) {
        lowestHealth = CharacterHealth();
        for (int round = 0; round < 600 && !StepUntilCompleted(id, 1); ++round) {
            if (CharacterRoom() != RoomAt(clearing.y)) {
                ASSERT_NO_FATAL_FAILURE(ReturnFromTheFurnace(clearing));
            }
            thumb_.WalkTo(clearing, 3.0f, 3);
            Step(kFramesPerSecond / 2);
            lowestHealth = std::min(lowestHealth, CharacterHealth());
        }
        ASSERT_TRUE(StepUntilCompleted(id, kFramesPerSecond)) << Status();
    }

    // Stands in front of the machine until its repair meets the mission, back up from the
    // furnace after a knock-out among the room's robots.
    void RepairForTheMission(ID id, Point front) {
        for (int round = 0; round < 120 && !StepUntilCompleted(id, 1); ++round) {
            if (CharacterRoom() != RoomAt(front.y)) {
                ASSERT_NO_FATAL_FAILURE(ReturnFromTheFurnace(front));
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
    ASSERT_NO_FATAL_FAILURE(WalkToRoom(6));
    const float fullHealth = PlayerController::Instance()->MaxHealth();
    float lowest = 0.0f;
    ASSERT_NO_FATAL_FAILURE(FightTheBossAt(ID::ID17, kSeventhRoomClearing, lowest));
    EXPECT_LT(lowest, 0.9f * fullHealth) << "the boss's blows told";
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID17, ID::ID26));

    // Its fall opened the eighth room.
    ASSERT_NO_FATAL_FAILURE(WalkToRoom(7));
    EXPECT_EQ(Field("objective"), "Room7:0/1") << Status();
    ASSERT_NO_FATAL_FAILURE(RepairForTheMission(ID::ID26, kBeaconFront));
    EXPECT_EQ(Field("objective"), "Room7:1/1") << Status();
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID26, ID::ID19));
    ExpectTheGameCovers(kBeforeTheSuperScientist);
}

}  // namespace
