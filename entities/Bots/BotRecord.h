#pragma once

#include <vector>

#include "economy/data/Currency.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "foundation/data/BotSaveData.h"

// The collector's and the helper's save record, read and written alike.
namespace BotRecord {

// Puts a bot back as its record left it: its state and its cargo, and its place unless the
// record holds none (a record never saved with a place holds (0, 0)).
template <class State>
void Restore(const BotSaveData<State>& saved, State& state, std::vector<Currency>& parts,
             engine::Transform& at) {
    state = saved.BotState;
    parts = saved.SlotList;
    if (saved.BotPosition.x != 0.0f || saved.BotPosition.y != 0.0f)
        at.SetPosition({saved.BotPosition.x, saved.BotPosition.y, 0.0f});
}

template <class State>
BotSaveData<State> Of(State state, const std::vector<Currency>& parts, engine::Vector2 position) {
    BotSaveData<State> record;
    record.BotState = state;
    record.SlotList = parts;
    record.BotPosition = position;
    return record;
}

}  // namespace BotRecord
