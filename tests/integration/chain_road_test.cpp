// The default game from a fresh install, by a player's fingers only: the loading scene, the age
// gate answered by taps on its controls, the how-to-play panel played through, then mission after
// mission in the order the chain gives them, each claimed by a tap on its row and its reward card
// closed, through the rooms' gates as each mission opens them, and the saved-up acorns spent on
// the upgrade panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "integration/mission_road.h"
#include "world/devices/PullObjectView.h"

namespace {

using banking_test::Point;

class ChainRoad : public banking_test::MissionRoadTest {
protected:
    ChainRoad() : MissionRoadTest("hoplin-chain-road") {}

    // The third room's hall, where its guards and the Mad Tinkerer stand, and the front of its
    // generator.
    static constexpr Point kGuardHall{0.0f, 470.0f};
    static constexpr Point kGeneratorFront{-30.0f, 448.0f};
    // Below the fourth room's switch, as far from it as the pull beam leaves a block short of
    // the character.
    static constexpr Point kBelowTheSwitch{30.0f, 749.0f};
    // The beam reaches a block a short way off and pulls it until it stands just short of the
    // character: the character keeps a step below the block, each step nearer the switch.
    static constexpr float kPullStep = 12.0f;

    // Where to stand to pull the fourth room's block one step down towards its switch.
    static Point TowardsTheSwitch() {
        std::vector<PullObjectView*> blocks;
        engine::World::Get().FindObjectsOfType(blocks);
        for (const PullObjectView* block : blocks) {
            const engine::Vector3 at = block->BlockTransform().Position();
            if (RoomAt(at.y) == 3)
                return {kBelowTheSwitch.x, std::max(kBelowTheSwitch.y, at.y - kPullStep)};
        }
        return kBelowTheSwitch;
    }

    // The banked amount of the currency in the status line's "banked=KIND:V,..."; 0 without one.
    float Banked(const std::string& currency) const {
        const std::string banked = Field("banked");
        const auto at = banked.find(currency + ":");
        return at == std::string::npos ? 0.0f : std::stof(banked.substr(at + currency.size() + 1));
    }
};

TEST_F(ChainRoad, ANewPlayerPlaysFromAFreshInstallThroughTheMadTinkererOntoTheFourthRoomsSwitch) {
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
    for (int round = 0; round < 60 && !StepUntilCompleted(ID::ID23, 1); ++round) {
        if (CharacterRoom() != 3) {
            ASSERT_NO_FATAL_FAILURE(ReturnFromTheFurnace(kBelowTheSwitch));
        }
        thumb_.WalkTo(TowardsTheSwitch(), 1.5f, 6);
        Step(kFramesPerSecond / 2);
    }
    ASSERT_TRUE(StepUntilCompleted(ID::ID23, kFramesPerSecond)) << Status();
    EXPECT_EQ(Field("objective"), "Room3:1/1")
        << "the block on the switch meets the gate objective: " << Status();
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID23, ID::ID11));
    // The chain goes on with 150 yellow cheese banked from the fourth room's robots; the road
    // stops here for now.
    EXPECT_EQ(Field("mission"), "ID11") << Status();
}

}  // namespace
