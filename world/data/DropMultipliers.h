#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/data/BuffTypes.h"

// The drop multipliers that running buffs put on an enemy pack, one per buff. The pack's
// enemies multiply every drop by Final().
class DropMultipliers {
public:
    using BuffType = BuffTypes::BuffType;

    // The first value recorded for a buff stays until the buff's multiplier is removed.
    void Add(BuffType buff, float value) {
        if (!Find(buff))
            values_.emplace_back(buff, value);
    }
    void Remove(BuffType buff) {
        std::erase_if(values_, [buff](const auto& entry) { return entry.first == buff; });
    }
    // 1 plus every recorded value.
    float Final() const {
        float total = 1.0f;
        for (const auto& [buff, value] : values_)
            total += value;
        return total;
    }
    const float* Find(BuffType buff) const {
        const auto found = std::find_if(values_.begin(), values_.end(),
                                        [buff](const auto& entry) { return entry.first == buff; });
        return found == values_.end() ? nullptr : &found->second;
    }

private:
    std::vector<std::pair<BuffType, float>> values_;
};
