#pragma once

#include <cstddef>
#include <vector>

#include "engine/util/Random.h"

// The roulette pick of the data tables: r drawn in [0, total], the weights taken off in list
// order, the first entry at which r reaches 0 wins, else the first entry. The list must not be
// empty; callers check.
template <class Entry, class Weight>
const Entry& PickByWeight(const std::vector<Entry>& entries, Weight weightOf) {
    float total = 0.0f;
    for (const Entry& entry : entries) {
        total += weightOf(entry);
    }
    float remaining = engine::Random::Range(0.0f, total);
    for (const Entry& entry : entries) {
        remaining -= weightOf(entry);
        if (remaining <= 0.0f) {
            return entry;
        }
    }
    return entries.front();
}
