#pragma once

#include <vector>

#include "economy/data/Currency.h"
#include "engine/math/Vector2.h"

// The helper and collector robots are saved alike: their state, the pieces they carry and where
// they stand. A new record has state 0 (not yet unlocked) and carries nothing.
template <class StateType>
struct BotSaveData {
    StateType BotState = StateType{};
    std::vector<Currency> SlotList;
    engine::Vector2 BotPosition;

    template <class V>
    void Fields(V& v) {
        v("BotState", BotState);
        v("SlotList", SlotList);
        v("BotPosition", BotPosition);
    }
};
