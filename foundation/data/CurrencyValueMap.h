#pragma once

#include <utility>
#include <vector>

#include "economy/data/Currency.h"

// Amounts per currency type, in the order the types first appeared. A handful of currencies
// at most, so a linear list beats a hash map and keeps the order that callers iterate in.
using CurrencyValueMap = std::vector<std::pair<CurrencyTypes::CurrencyType, float>>;

// Adds value to the type's entry, appending one when the type is new.
inline void AddToCurrencyValueMap(CurrencyValueMap& map, CurrencyTypes::CurrencyType type, float value) {
    for (auto& [existingType, total] : map) {
        if (existingType == type) {
            total += value;
            return;
        }
    }
    map.emplace_back(type, value);
}

// The sum of Value per currency type, in list order.
template <class List>
CurrencyValueMap SumByCurrencyType(const List& currencies) {
    CurrencyValueMap map;
    for (const Currency& currency : currencies) {
        AddToCurrencyValueMap(map, currency.CurrencyType, currency.Value);
    }
    return map;
}
