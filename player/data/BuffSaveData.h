#pragma once

#include <cstdint>

#include "foundation/data/BuffTypes.h"

// One buff the player owns.
struct BuffSaveData {
    // Marks a display-all-time buff that has ended.
    static constexpr float kEndedDisplayAllTime = -99.0f;

    BuffTypes::BuffType BuffType = BuffTypes::BuffType::None;
    // UTC Unix seconds of the latest (re)start.
    std::int64_t StartUnixTime = 0;
    // Set with StartUnixTime; nothing reads it.
    std::int64_t LastUpdateUnixTime = 0;
    // Play-time seconds consumed.
    float ElapseDuration = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("BuffType", BuffType);
        v("StartUnixTime", StartUnixTime);
        v("LastUpdateUnixTime", LastUpdateUnixTime);
        v("ElapseDuration", ElapseDuration);
    }
};
