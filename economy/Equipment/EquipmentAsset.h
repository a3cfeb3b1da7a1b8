#pragma once

#include <map>
#include <vector>

#include "economy/Equipment/data/EquipmentData.h"
#include "foundation/data/RemoteJsonRowRecords.h"

// The equipment catalogue, reached through the asset registry. The editor part (pictures, list
// pictures, tiers, which buffs outlive taking an item off) is read from the built-in content;
// the remote equipment table adds and overwrites entries, never removes one.
class EquipmentAsset : public EquipmentTypes {
public:
    std::map<EquipmentID, EquipmentData> EquipmentDictionary;
    std::map<int, TierData> EquipmentTierDataDictionary;

    template <class V>
    void Fields(V& v) {
        v("EquipmentDictionary", EquipmentDictionary);
        v("EquipmentTierDataDictionary", EquipmentTierDataDictionary);
    }

    // Applies the remote rows in order. A row whose id or slot names nothing exactly is skipped
    // and logged (it never lands in the None entry); buff names that match nothing are dropped.
    void UpdateData(const std::vector<EquipmentDataConverter>& rows);

    const EquipmentData* Find(EquipmentID id) const;
    const TierData* FindTier(int tier) const;
    // The tier's colour; transparent white when the item or its tier is missing.
    engine::Color GetEquipmentTierColor(EquipmentID id) const;
};
