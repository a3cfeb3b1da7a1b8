// The start-up count of the rooms on its own: which views have built their packs, when the
// initial spawn may start, and the fraction of rooms done that the loading scene shows.
#include <gtest/gtest.h>

#include <vector>

#include "world/rooms/RoomLoading.h"

namespace {

using RoomType = RoomTypes::RoomType;

TEST(RoomLoadingCounts, TheInitialSpawnStartsOnceAndOnlyAfterEveryViewHasReported) {
    RoomLoading loading;
    loading.Prepare(3);
    loading.MarkLoaded(0);
    loading.MarkLoaded(0);  // a view that reports again counts once
    loading.MarkLoaded(7);  // not a place in the list
    EXPECT_EQ(loading.RoomsLoaded(), 1);
    EXPECT_FALSE(loading.TakeInitialSpawn());

    loading.MarkLoaded(2);
    EXPECT_FALSE(loading.TakeInitialSpawn()) << "the middle view has not reported";
    loading.MarkLoaded(1);
    EXPECT_EQ(loading.RoomsLoaded(), 3);
    EXPECT_TRUE(loading.TakeInitialSpawn());
    // A reset room reports again: no second round of initial spawns.
    loading.MarkLoaded(1);
    EXPECT_FALSE(loading.TakeInitialSpawn());
}

TEST(RoomLoadingCounts, TheProgressCountsEachRoomOnceOverTheRoomViews) {
    struct Case {
        std::vector<RoomType> initialized;
        std::size_t roomViews;
        float progress;
    };
    const Case cases[] = {
        {{}, 0, 1.0f},  // no rooms: nothing to wait for
        {{}, 3, 0.0f},
        {{RoomType::Room1}, 3, 1.0f / 3.0f},
        {{RoomType::Room1, RoomType::Room1}, 3, 1.0f / 3.0f},
        {{RoomType::Room1, RoomType::Room2}, 3, 2.0f / 3.0f},
        {{RoomType::Room1, RoomType::Room2, RoomType::Room3}, 3, 1.0f},
        // More reports than views (a view list that lost a duplicate) stay at full.
        {{RoomType::Room1, RoomType::Room2, RoomType::Room3}, 2, 1.0f},
    };
    for (const Case& c : cases) {
        RoomLoading loading;
        loading.Prepare(c.roomViews);
        for (RoomType room : c.initialized)
            loading.MarkInitialized(room);
        EXPECT_FLOAT_EQ(loading.Progress(c.roomViews), c.progress)
            << c.initialized.size() << " reports over " << c.roomViews << " views";
    }
}

}  // namespace
