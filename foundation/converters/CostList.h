#pragma once

#include <vector>

#include "economy/data/Currency.h"

// The six banked currencies of a price or a drop as the remote sheets carry them, with the
// number of collectable pieces each drops as (0 for prices).
struct SheetCurrencyAmounts {
    double acorn = 0.0;
    float diamond = 0.0f;
    float yellowCheese = 0.0f;
    float whiteCheese = 0.0f;
    float blueCheese = 0.0f;
    float orangeCheese = 0.0f;
    int acornParts = 0;
    int diamondParts = 0;
    int yellowCheeseParts = 0;
    int whiteCheeseParts = 0;
    int blueCheeseParts = 0;
    int orangeCheeseParts = 0;
};

// One entry per amount above 0, always in the order acorn, diamond, yellow, white, blue and
// orange cheese; the item kind is None.
std::vector<Currency> BuildCostList(const SheetCurrencyAmounts& amounts);
