#pragma once

#include <cstdint>
#include <vector>

#include "world/data/RoomTypes.h"

// The start times of one timed game event.
struct GameEventSaveData {
    RoomTypes::EventType EventType = RoomTypes::EventType::Disco;
    // UTC Unix seconds.
    std::vector<std::int64_t> EventStartTimeList;
    bool ShowActivateUI = false;

    template <class V>
    void Fields(V& v) {
        v("EventType", EventType);
        v("EventStartTimeList", EventStartTimeList);
        v("ShowActivateUI", ShowActivateUI);
    }
};
