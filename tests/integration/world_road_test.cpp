// The default world played from a fresh data folder by a thumb on the joystick and a finger on the
// HUD only, mission after mission in the order the chain gives them, each claimed by a tap on its
// row and its reward card closed: the first room's tutorial and banking, the second room's cargo
// upgrade, robots, machine and gate, and on into the third room.
#include <gtest/gtest.h>

#include "integration/mission_road.h"

namespace {

class WorldRoad : public banking_test::MissionRoadTest {
protected:
    WorldRoad() : MissionRoadTest("hoplin-world-road") {}
};

TEST_F(WorldRoad, ANewPlayerPlaysTheChainThroughTheSecondRoomsGateIntoTheThirdRoom) {
    ASSERT_NO_FATAL_FAILURE(PlayIntoTheThirdRoom());
    ASSERT_NO_FATAL_FAILURE(StartTheFirstDiscoParty());
}

}  // namespace
