/*
 * Builds the drop-rate rows of a box and its owned count. RowsOf weighs the pieces not owned
 * against each other, sorts all pieces by tier and fills one display row for each. OwnedText
 * counts over those same rows, so its total matches the length of the list.
 */
#include "economy/LootBoxes/LootBoxRates.h"

#include <algorithm>
#include <cstdio>

#include "economy/Equipment/EquipmentAsset.h"

namespace LootBoxRates {
namespace {

bool Holds(const LootBoxAsset::Owned& owned, EquipmentTypes::EquipmentID id) {
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

std::string Percent(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f %%", static_cast<double>(value));
    return buffer;
}

}  // namespace

std::vector<Row> RowsOf(const LootBoxAsset& boxes, const EquipmentAsset& catalogue,
                        LootBoxTypes::LootBoxType box, const LootBoxAsset::Owned& owned) {
    std::optional<std::vector<LootBoxItemData>> pieces = boxes.GetLootBoxItems(box, catalogue);
    if (!pieces)
        return {};
    // Only pieces not owned enter the sum, so their chances share the whole 100 %. With weights 1,
    // 1 and 2 and the last one owned, the sum is 2 and the other two show 50.00 % each.
    float sum = 0.0f;
    for (const LootBoxItemData& piece : *pieces) {
        if (!Holds(owned, piece.EquipmentID))
            sum += piece.FitnessProportionRate;
    }
    for (LootBoxItemData& piece : *pieces) {
        // The sum is zero when no piece left has a weight; the test avoids dividing by it.
        if (!Holds(owned, piece.EquipmentID))
            piece.DropRatePercentage = sum > 0.0f ? piece.FitnessProportionRate / sum * 100.0f : 0.0f;
    }
    // A piece the catalogue does not know counts as tier 0, so it still gets a place in the order.
    const auto tierOf = [&catalogue](const LootBoxItemData& piece) {
        const EquipmentData* item = catalogue.Find(piece.EquipmentID);
        return item ? item->Tier : 0;
    };
    // The stable sort keeps the box's own order within a tier.
    std::stable_sort(
        pieces->begin(), pieces->end(),
        [&tierOf](const LootBoxItemData& a, const LootBoxItemData& b) { return tierOf(a) < tierOf(b); });
    std::vector<Row> rows;
    for (const LootBoxItemData& piece : *pieces) {
        Row row;
        row.id = piece.EquipmentID;
        row.sprite = piece.EquipmentSprite;
        const EquipmentData* item = catalogue.Find(piece.EquipmentID);
        row.nameTextId = item ? item->NameID : 0;
        row.owned = Holds(owned, piece.EquipmentID);
        if (!row.owned)
            row.chance = Percent(piece.DropRatePercentage);
        row.tierColour = catalogue.GetEquipmentTierColor(piece.EquipmentID);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string OwnedText(const LootBoxAsset& boxes, const EquipmentAsset& catalogue,
                      LootBoxTypes::LootBoxType box, const LootBoxAsset::Owned& owned) {
    const std::vector<Row> rows = RowsOf(boxes, catalogue, box, owned);
    const auto have = std::count_if(rows.begin(), rows.end(), [](const Row& row) { return row.owned; });
    return std::to_string(have) + "/" + std::to_string(rows.size());
}

}  // namespace LootBoxRates
