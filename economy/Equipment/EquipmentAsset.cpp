/*
 * Merges the remote equipment rows into the catalogue's map and answers lookups by item id and by
 * tier number. UpdateData turns a row's text into enum values first and touches the map only when
 * both id and slot were read, so a rejected row leaves no trace. The lookups return pointers into
 * the maps, null on a miss.
 */
#include "economy/Equipment/EquipmentAsset.h"

#include "economy/Shop/ExactRemoteName.h"

namespace {

// Blank text gives an empty list, and UpdateData assigns the result whole, so a row without buffs
// clears those the entry had.
std::vector<BuffTypes::BuffType> ReadBuffs(std::string_view text) {
    std::vector<BuffTypes::BuffType> buffs;
    if (CsvText::Trim(text).empty())
        return buffs;
    for (const std::string_view piece : ExactRemoteName::Split(text, ',')) {
        if (CsvText::Trim(piece).empty())
            continue;
        BuffTypes::BuffType buff{};
        if (ExactRemoteName::Read(piece, buff) && buff != BuffTypes::BuffType{})
            buffs.push_back(buff);
    }
    return buffs;
}

}  // namespace

void EquipmentAsset::UpdateData(const std::vector<EquipmentDataConverter>& rows) {
    for (const EquipmentDataConverter& row : rows) {
        EquipmentID id = EquipmentID::None;
        EquipmentData::Equipment slot = EquipmentData::Equipment::None;
        if (!ExactRemoteName::Read(row.ID, id) || id == EquipmentID::None ||
            !ExactRemoteName::Read(row.EquipmentType, slot)) {
            Debug::LogWarning("[Equipment] Remote row '" + row.ID + "' names no item or slot; it is skipped");
            continue;
        }
        // Creates the entry when the id is new. An existing one keeps its pictures and its
        // BuffIgnoreUnEquip flag, which the assignments below leave alone.
        EquipmentData& entry = EquipmentDictionary[id];
        entry.EquipmentID = id;
        entry.Set = row.Set;
        entry.EquipmentType = slot;
        entry.Tier = row.Tier;
        entry.NameID = row.NameID;
        entry.DescID = row.DescID;
        entry.BuffList = ReadBuffs(row.buff);
    }
}

const EquipmentData* EquipmentAsset::Find(EquipmentID id) const {
    const auto found = EquipmentDictionary.find(id);
    return found != EquipmentDictionary.end() ? &found->second : nullptr;
}

const TierData* EquipmentAsset::FindTier(int tier) const {
    const auto found = EquipmentTierDataDictionary.find(tier);
    return found != EquipmentTierDataDictionary.end() ? &found->second : nullptr;
}

engine::Color EquipmentAsset::GetEquipmentTierColor(EquipmentID id) const {
    const EquipmentData* item = Find(id);
    const TierData* tier = item ? FindTier(item->Tier) : nullptr;
    return tier ? tier->TierColor : engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
}
