// The default game from a fresh install, by a player's fingers only: the loading scene, the age
// gate answered by taps on its controls, the how-to-play panel played through, then mission after
// mission in the order the chain gives them, each claimed by a tap on its row and its reward card
// closed, through the rooms' gates as each mission opens them, and the saved-up acorns spent on
// the upgrade panel.
#include <gtest/gtest.h>

#include <string>

#include "integration/mission_road.h"

namespace {

class ChainRoad : public banking_test::MissionRoadTest {
protected:
    ChainRoad() : MissionRoadTest("hoplin-chain-road") {}
};

TEST_F(ChainRoad, ANewPlayerPlaysFromAFreshInstallThroughTheDiscoPartyAndSpendsTheAcornsOnUpgrades) {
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
    // The chain goes on with the third room's guard hats, carried down to the furnace; the road
    // stops here for now. The thumb holds its drags for the base walking speed, and the upgraded
    // character, faster under the disco party's buff, overshoots short walks (from the furnace to
    // the doorway) further each time.
    EXPECT_EQ(Field("mission"), "ID7") << Status();
}

}  // namespace
