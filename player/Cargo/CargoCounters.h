#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/data/Currency.h"
#include "engine/core/ObjectReference.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// What the carried pieces add up to, per currency the capacity bar counts. Blue and orange
// cheese have no counter of their own.
struct CargoTotals {
    double acorn = 0.0;
    float yellowCheese = 0.0f;
    float whiteCheese = 0.0f;
    float diamond = 0.0f;
    float keyT1 = 0.0f;
    float keyT2 = 0.0f;
    float keyT3 = 0.0f;
    int missionItems = 0;
    // The last mission item carried, whose picture the counter shows.
    std::optional<CurrencyTypes::ItemType> missionItem;
};

CargoTotals SumCargo(const std::vector<Currency>& records);

// Acorns as a whole number, halves going to the even neighbour.
std::string FormatAcornCount(double acorns);
// At most one decimal, and none when it is zero: 2.5 reads "2.5", 3 reads "3".
std::string FormatCargoAmount(float amount);

// The counters beside the capacity bar: each a text whose parent object is the container shown
// only while its total is not zero.
struct CargoCounterLabels {
    engine::Ref<engine::ui::Text> acorn;
    engine::Ref<engine::ui::Text> cheese;
    engine::Ref<engine::ui::Text> whiteCheese;
    engine::Ref<engine::ui::Text> diamond;
    engine::Ref<engine::ui::Text> keyT1;
    engine::Ref<engine::ui::Text> keyT2;
    engine::Ref<engine::ui::Text> keyT3;
    engine::Ref<engine::ui::Text> missionItem;
    engine::Ref<engine::ui::Image> missionItemImage;

    void Draw(const CargoTotals& totals) const;
};
