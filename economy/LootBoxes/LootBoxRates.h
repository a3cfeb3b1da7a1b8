#pragma once

#include <string>
#include <vector>

#include "economy/LootBoxes/LootBoxAsset.h"
#include "engine/math/Color.h"

// The drop-rate list of a box: each piece it can give, lowest tier first, with its chance among
// the pieces the player does not own yet, or marked as owned. Worked out on a copy of the box's
// rows, so showing the list never changes them.
namespace LootBoxRates {

struct Row {
    EquipmentTypes::EquipmentID id = EquipmentTypes::EquipmentID::None;
    std::string sprite;
    int nameTextId = 0;
    bool owned = false;
    // "{0:F2} %" for a piece not owned; empty for an owned one (its text is the table's "owned").
    std::string chance;
    engine::Color tierColour;
};

std::vector<Row> RowsOf(const LootBoxAsset& boxes, const EquipmentAsset& catalogue,
                        LootBoxTypes::LootBoxType box, const LootBoxAsset::Owned& owned);
// "owned/pieces".
std::string OwnedText(const LootBoxAsset& boxes, const EquipmentAsset& catalogue,
                      LootBoxTypes::LootBoxType box, const LootBoxAsset::Owned& owned);

}  // namespace LootBoxRates
