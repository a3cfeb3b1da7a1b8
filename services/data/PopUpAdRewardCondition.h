#pragma once

#include <vector>

#include "services/data/AdRewardEntry.h"
#include "world/data/RoomTypes.h"

// The pop-up offers open to a player who has reached `Room` and completed at least
// `CompleteMissionCount` missions.
struct PopUpAdRewardCondition {
    RoomTypes::RoomType Room = RoomTypes::RoomType::Room0;
    int CompleteMissionCount = 0;
    std::vector<AdRewardEntry> Rewards;

    template <class V>
    void Fields(V& v) {
        v("Room", Room);
        v("CompleteMissionCount", CompleteMissionCount);
        v("Rewards", Rewards);
    }
};
