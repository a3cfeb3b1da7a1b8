// The robots' rules that stand apart from the scene: the helper's choice of a pack.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "entities/Bots/HelperBotTargetChoice.h"

namespace {

using Pack = HelperBotTargetChoice::PackId;
using Room = HelperBotTargetChoice::RoomType;

HelperBotDestinationPackData Row(Room room, Pack pack) {
    HelperBotDestinationPackData row;
    row.RoomType = room;
    row.TargetEnemyPack = pack;
    return row;
}

// `live` names the packs that have robots and `expected` the pack to hunt. `roomHasRow` tells only
// whether the room is listed, so it stays true when the choice falls back to another row.
struct ChoiceCase {
    std::string name;
    std::vector<HelperBotDestinationPackData> rows;
    Room room;
    std::set<Pack> live;
    Pack expected;
    bool roomHasRow;
};

TEST(HelperBotTargetChoice, TakesTheRoomsPackOrTheFirstLowerRowWithLiveRobots) {
    // Row order decides the fallback. For Room3 with R1ID0 and R2ID0 alive, the answer is R1ID0,
    // the earlier row, although R2ID0 belongs to the nearer room. With nothing alive it is the
    // last lower row, R2ID0, and not the room's own R3ID0; Room1 has no lower row and so keeps
    // R1ID0.
    const std::vector<HelperBotDestinationPackData> rows = {
        Row(Room::Room1, Pack::R1ID0), Row(Room::Room2, Pack::R2ID0), Row(Room::Room3, Pack::R3ID0)};
    const std::vector<ChoiceCase> cases = {
        {"the room's own pack has robots", rows, Room::Room3, {Pack::R1ID0, Pack::R3ID0}, Pack::R3ID0, true},
        {"an empty room pack falls back to the first lower row with robots",
         rows,
         Room::Room3,
         {Pack::R1ID0, Pack::R2ID0},
         Pack::R1ID0,
         true},
        {"a lower row without robots is passed over", rows, Room::Room3, {Pack::R2ID0}, Pack::R2ID0, true},
        {"rows of higher rooms are never taken", rows, Room::Room2, {Pack::R3ID0}, Pack::R1ID0, true},
        {"nothing alive anywhere keeps the last lower row", rows, Room::Room3, {}, Pack::R2ID0, true},
        {"the lowest room's empty pack stays its own", rows, Room::Room1, {}, Pack::R1ID0, true},
        {"a room without a row hunts the first room's first pack",
         rows,
         Room::Room5,
         {Pack::R3ID0},
         Pack::R0ID0,
         false},
    };
    for (const ChoiceCase& each : cases) {
        const auto choice = HelperBotTargetChoice::Choose(
            each.rows, each.room, [&](Pack pack) { return each.live.count(pack) > 0; });
        EXPECT_EQ(choice.pack, each.expected) << each.name;
        EXPECT_EQ(choice.roomHasRow, each.roomHasRow) << each.name;
    }
}

TEST(HelperBotTargetChoice, OnlyListedPacksAreTargets) {
    // `Lists` is given the rows alone, so being a target depends on having a row and not on live
    // robots.
    const std::vector<HelperBotDestinationPackData> rows = {Row(Room::Room1, Pack::R1ID0)};
    EXPECT_TRUE(HelperBotTargetChoice::Lists(rows, Pack::R1ID0));
    EXPECT_FALSE(HelperBotTargetChoice::Lists(rows, Pack::R1ID1)) << "a pack standing by is never zapped";
}

}  // namespace
