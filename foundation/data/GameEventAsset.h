/*
 * Keeps one row of settings per event type: how the event recurs, its start and end, its duration,
 * its cool-down and its limit. The rows are plain data found by event type, and Fields names them
 * to a visitor. The start times of actual runs are kept apart, in GameEventSaveData.
 */
#pragma once

#include <cstdint>

#include "engine/reflect/EnumNames.h"
#include "foundation/containers/OrderedDictionary.h"
#include "world/data/RoomTypes.h"

// Timed game events. The disco check reads the Disco row's duration.
class GameEventAsset {
public:
    struct GameEventData {
        enum class RecurringType : int {
            OneTimeEvent = 0,
            LongTermInGameEvent = 1,
            Daily = 2,
            Weekly = 3,
            Monthly = 4,
            Yearly = 5,
        };
        // Repeats the enumerators above, so a new recurrence has to be added in both places to get
        // its name.
        HOPLIN_NESTED_ENUM(RecurringType, OneTimeEvent, LongTermInGameEvent, Daily, Weekly, Monthly, Yearly)

        RecurringType EventRecurringType = RecurringType::OneTimeEvent;
        // 64 bits wide, as Unix seconds outgrow a signed 32-bit integer.
        std::int64_t EventStartUnixTime = 0;
        std::int64_t EventEndTime = 0;
        float EventDuration = 0.0f;
        float EventCoolDownInSeconds = 0.0f;
        bool EnableLimitation = false;
        int LimitTimePerDay = 0;

        template <class V>
        void Fields(V& v) {
            v("EventRecurringType", EventRecurringType);
            v("EventStartUnixTime", EventStartUnixTime);
            v("EventEndTime", EventEndTime);
            v("EventDuration", EventDuration);
            v("EventCoolDownInSeconds", EventCoolDownInSeconds);
            v("EnableLimitation", EnableLimitation);
            v("LimitTimePerDay", LimitTimePerDay);
        }
    };

    OrderedDictionary<RoomTypes::EventType, GameEventData> GameEventDictionary;

    template <class V>
    void Fields(V& v) {
        v("GameEventDictionary", GameEventDictionary);
    }
};

using GameEventData = GameEventAsset::GameEventData;
