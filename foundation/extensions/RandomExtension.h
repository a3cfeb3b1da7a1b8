#pragma once

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/reflect/EnumNames.h"
#include "engine/util/Random.h"

// Weighted and uniform random choices. Every draw comes from the engine's shared generator:
// float draws include both ends, integer draws exclude the upper end. Each choice also has a
// form, named ...Using, that takes its draws from a callable, so its rule can be checked draw by
// draw.
class RandomExtension {
public:
    // A probability 0..1: never for 0 or less, always for 1 or more.
    static bool WeightedBool(float truePercentage) { return WeightedBoolUsing(truePercentage, UnitDraw); }
    template <class Draw>
    static bool WeightedBoolUsing(float truePercentage, Draw&& draw) {
        return truePercentage > 0.0f && truePercentage >= draw();
    }

    // One draw walks the weights in order, subtracting each until the draw fits; 0 when the
    // weights run out first.
    static int WeightedFloatsSingleRoll(std::span<const float> weights) {
        return WeightedFloatsSingleRollUsing(weights, UnitDraw);
    }
    template <class Draw>
    static int WeightedFloatsSingleRollUsing(std::span<const float> weights, Draw&& draw) {
        float rest = draw();
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (rest <= weights[i]) {
                return static_cast<int>(i);
            }
            rest -= weights[i];
        }
        return 0;
    }

    // Each positive weight is an independent chance, the last index tried first; 0 when none
    // wins. Weights of 0 or less draw nothing.
    static int WeightedFloatsMultipleRolls(std::span<const float> weights) {
        return WeightedFloatsMultipleRollsUsing(weights, UnitDraw);
    }
    template <class Draw>
    static int WeightedFloatsMultipleRollsUsing(std::span<const float> weights, Draw&& draw) {
        for (std::size_t i = weights.size(); i-- > 0;) {
            if (weights[i] > 0.0f && weights[i] >= draw()) {
                return static_cast<int>(i);
            }
        }
        return 0;
    }

    // An index with a chance proportional to its weight; 0 when all weights are 0.
    static int FitnessProportionateSelection(std::span<const float> weights) {
        return FitnessProportionateSelectionUsing(weights, UnitDraw);
    }
    template <class Draw>
    static int FitnessProportionateSelectionUsing(std::span<const float> weights, Draw&& draw) {
        float rest = std::accumulate(weights.begin(), weights.end(), 0.0f) * draw();
        for (std::size_t i = 0; i < weights.size(); ++i) {
            rest -= weights[i];
            if (rest <= 0.0f) {
                return static_cast<int>(i);
            }
        }
        return 0;
    }

    // An item with a chance proportional to its selected weight; item 0 when the walk ends
    // without a choice. An empty list fails with the list's own out-of-range error.
    template <class Item, class WeightSelector>
    static const Item& FitnessProportionateSelection(const std::vector<Item>& items,
                                                     WeightSelector&& weightOf) {
        return FitnessProportionateSelectionUsing(items, weightOf, DrawUpTo);
    }
    template <class Item, class WeightSelector, class Draw>
    static const Item& FitnessProportionateSelectionUsing(const std::vector<Item>& items,
                                                          WeightSelector&& weightOf, Draw&& drawUpTo) {
        float total = 0.0f;
        for (const Item& item : items) {
            total += weightOf(item);
        }
        float rest = drawUpTo(total);
        for (const Item& item : items) {
            rest -= weightOf(item);
            if (rest <= 0.0f) {
                return item;
            }
        }
        return items.at(0);
    }

    // A key with a chance proportional to its weight, in the map's order. Throws on a map
    // without entries or without a positive total.
    template <class Map>
    requires requires {
        typename Map::key_type;
        typename Map::mapped_type;
    }
    static typename Map::key_type FitnessProportionateSelection(const Map& weightedDict) {
        return FitnessProportionateSelectionUsing(weightedDict, DrawUpTo);
    }
    template <class Map, class Draw>
    requires requires {
        typename Map::key_type;
        typename Map::mapped_type;
    }
    static typename Map::key_type FitnessProportionateSelectionUsing(const Map& weightedDict,
                                                                     Draw&& drawUpTo) {
        if (weightedDict.empty()) {
            throw std::invalid_argument("weightedDict must not be null or empty.");
        }
        float total = 0.0f;
        for (const auto& entry : weightedDict) {
            total += entry.second;
        }
        if (total <= 0.0f) {
            throw std::invalid_argument("Total weight must be greater than zero.");
        }
        float rest = drawUpTo(total);
        for (const auto& entry : weightedDict) {
            rest -= entry.second;
            if (rest <= 0.0f) {
                return entry.first;
            }
        }
        return weightedDict.begin()->first;
    }

    // Candidates from the largest value down (equal values: the later index first); each is
    // passed over with the chance alpha, and the smallest is taken when all are passed over.
    // An empty sequence fails with its own out-of-range error.
    static int RoundRobinTournamentSelection(std::span<const float> values, float alpha) {
        return RoundRobinTournamentSelectionUsing(values, alpha, UnitDraw);
    }
    template <class Draw>
    static int RoundRobinTournamentSelectionUsing(std::span<const float> values, float alpha, Draw&& draw) {
        std::vector<std::pair<float, int>> candidates;
        candidates.reserve(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            candidates.emplace_back(values[i], static_cast<int>(i));
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::reverse(candidates.begin(), candidates.end());
        for (const auto& [value, index] : candidates) {
            if (draw() > alpha) {
                return index;
            }
        }
        return candidates.at(candidates.size() - 1).second;
    }

    // One of the enumeration's declared values, each equally likely.
    template <class E>
    static E UniformDistributionEnum() {
        static_assert(engine::HasEnumNames<E>, "declare the enumeration's values with HOPLIN_ENUM");
        std::vector<E> values;
        for (const auto& entry : engine::EnumEntries<E>()) {
            values.push_back(entry.value);
        }
        std::sort(values.begin(), values.end());
        return values.at(static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(values.size()))));
    }

    // A float draw in [range.x, range.y].
    static float RandomValueFromRange(engine::Vector2 range) {
        return engine::Random::Range(range.x, range.y);
    }

private:
    static float UnitDraw() { return engine::Random::Value(); }
    static float DrawUpTo(float total) { return engine::Random::Range(0.0f, total); }
};
