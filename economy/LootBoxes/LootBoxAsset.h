#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "economy/LootBoxes/data/LootBoxData.h"
#include "economy/data/LootBoxSaveData.h"
#include "economy/data/LootBoxTypes.h"
#include "foundation/data/SaveList.h"

class EquipmentAsset;

// The loot boxes, authored in the editor (content/data/LootBoxAsset.json). The questions about
// what a box still holds take the catalogue and the owned list, so they answer for any player;
// the free-claim clock takes the save's claim records and the time.
class LootBoxAsset : public LootBoxTypes {
public:
    using EquipmentID = EquipmentTypes::EquipmentID;
    using Owned = std::vector<EquipmentID>;

    std::map<LootBoxType, LootBoxData> LootBoxDictionary;

    template <class V>
    void Fields(V& v) {
        v("LootBoxDictionary", LootBoxDictionary);
    }

    const LootBoxData* Find(LootBoxType box) const;

    // One piece not owned yet, by weight; nothing for a box the asset does not list or one with
    // nothing left to draw. `unitRoll` gives a number in [0, 1].
    std::optional<LootBoxItemData> DrawItem(LootBoxType box, const EquipmentAsset& catalogue,
                                            const Owned& owned, const std::function<float()>& unitRoll) const;
    // The pieces a box can hold with their weights, owned ones included: always a copy, so what
    // the drop-rate list works out never reaches the authored rows. Nothing for an unlisted box.
    std::optional<std::vector<LootBoxItemData>> GetLootBoxItems(LootBoxType box,
                                                                const EquipmentAsset& catalogue) const;
    // True when every piece with a chance is owned, and for a box the asset does not list.
    bool HaveObtainAllItemOptimized(LootBoxType box, const EquipmentAsset& catalogue,
                                    const Owned& owned) const;
    bool HaveObtainAllItem(LootBoxType box, const EquipmentAsset& catalogue, const Owned& owned) const;

    using ClaimRecords = SaveList<LootBoxSaveData>;
    bool CanShowAd(LootBoxType box, const ClaimRecords& claims, std::int64_t now) const;
    // When the next free claim opens; -1 for a box without one; now - 1 before the first claim.
    std::int64_t GetNextAvailableUnixTime(LootBoxType box, const ClaimRecords& claims,
                                          std::int64_t now) const;
    // Stamps the claim time; false (nothing stamped) for a box without a free claim.
    bool ClaimFreeLootBox(LootBoxType box, ClaimRecords& claims, std::int64_t now) const;
    // Forgets every claim, so each free box opens at once (the developer's shop reset).
    static void ForgetFreeClaims(ClaimRecords& claims) { claims.clear(); }

private:
    const LootBoxData* FindWithAd(LootBoxType box) const;
};
