#pragma once

#include <cstdint>

#include "economy/data/LootBoxTypes.h"

// When a loot box was last claimed for free. A record exists only for boxes claimed so at least
// once.
struct LootBoxSaveData {
    LootBoxTypes::LootBoxType LootBoxID = LootBoxTypes::LootBoxType::None;
    // UTC Unix seconds.
    std::int64_t LastFreeClaimUnixTime = 0;

    template <class V>
    void Fields(V& v) {
        v("LootBoxID", LootBoxID);
        v("LastFreeClaimUnixTime", LastFreeClaimUnixTime);
    }
};
