/*
 * Works out what a loot box can still give a player and when its free claim opens. Drawing goes
 * through GetLootBoxItems, which builds a tier box's rows from the equipment catalogue and copies
 * the authored rows of a box with its own list. The free-claim methods go through FindWithAd,
 * which treats a box without an ad like an unlisted one. Ownership, claim records, the time and
 * the random roll come from the caller, and only ClaimFreeLootBox writes, into the caller's
 * records.
 */
#include "economy/LootBoxes/LootBoxAsset.h"

#include <algorithm>
#include <unordered_set>

#include "economy/Equipment/EquipmentAsset.h"

namespace {

bool Holds(const LootBoxAsset::Owned& owned, EquipmentTypes::EquipmentID id) {
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

// Points into the caller's list, so the result holds only until that list changes. Null means no
// claim is on record.
const LootBoxSaveData* ClaimOf(const LootBoxAsset::ClaimRecords& claims, LootBoxTypes::LootBoxType box) {
    const auto found = std::find_if(claims.begin(), claims.end(),
                                    [box](const LootBoxSaveData& record) { return record.LootBoxID == box; });
    return found != claims.end() ? &*found : nullptr;
}

// The catalogue's items of the box's tiers, in catalogue order, each with its tier's weight.
std::vector<LootBoxItemData> TierPieces(const LootBoxData& box, const EquipmentAsset& catalogue) {
    std::vector<LootBoxItemData> pieces;
    for (const auto& [id, item] : catalogue.EquipmentDictionary) {
        // A tier without an entry is not in the box. Each item gets the tier's full weight, not a
        // share of it: three items of a tier weighted 10 bring 30 to the draw.
        const auto weight = box.FitnessProportionRateByTier.find(item.Tier);
        if (weight == box.FitnessProportionRateByTier.end())
            continue;
        LootBoxItemData piece;
        piece.EquipmentID = id;
        piece.FitnessProportionRate = weight->second;
        piece.EquipmentSprite = item.GetShopSprite();
        pieces.push_back(piece);
    }
    return pieces;
}

}  // namespace

const LootBoxData* LootBoxAsset::Find(LootBoxType box) const {
    const auto found = LootBoxDictionary.find(box);
    return found != LootBoxDictionary.end() ? &found->second : nullptr;
}

std::optional<LootBoxItemData> LootBoxAsset::DrawItem(LootBoxType box, const EquipmentAsset& catalogue,
                                                      const Owned& owned,
                                                      const std::function<float()>& unitRoll) const {
    const std::optional<std::vector<LootBoxItemData>> pieces = GetLootBoxItems(box, catalogue);
    if (!pieces)
        return std::nullopt;
    std::vector<LootBoxItemData> candidates;
    float total = 0.0f;
    for (const LootBoxItemData& piece : *pieces) {
        // Skipping weights of zero or less keeps the total rising with each candidate, so every
        // candidate covers a real stretch of the roll.
        if (Holds(owned, piece.EquipmentID) || piece.FitnessProportionRate <= 0.0f)
            continue;
        candidates.push_back(piece);
        total += piece.FitnessProportionRate;
    }
    // Nothing left to draw: the box gives nothing rather than a piece the player has.
    if (candidates.empty() || total <= 0.0f)
        return std::nullopt;
    // The roll becomes a distance walked along the weights. With weights 1 and 3 the total is 4; a
    // roll of 0.5 gives 2, the first candidate leaves 1, the second takes it to -2 and is drawn. A
    // roll of 0 draws the first candidate.
    float rest = total * std::clamp(unitRoll(), 0.0f, 1.0f);
    for (const LootBoxItemData& candidate : candidates) {
        rest -= candidate.FitnessProportionRate;
        if (rest <= 0.0f)
            return candidate;
    }
    // Rounding in the subtractions can leave a sliver above zero after the last candidate;
    // returning one here means a draw with candidates still gives a piece.
    return candidates.front();
}

std::optional<std::vector<LootBoxItemData>> LootBoxAsset::GetLootBoxItems(
    LootBoxType box, const EquipmentAsset& catalogue) const {
    const LootBoxData* data = Find(box);
    if (!data)
        return std::nullopt;
    // The flag alone decides: a tier box ignores its LootBoxItems, even when some are authored.
    if (data->UseEquipmentTier)
        return TierPieces(*data, catalogue);
    return data->LootBoxItems;
}

bool LootBoxAsset::HaveObtainAllItemOptimized(LootBoxType box, const EquipmentAsset& catalogue,
                                              const Owned& owned) const {
    const LootBoxData* data = Find(box);
    if (!data)
        return true;
    // The set makes each ownership test a hash lookup instead of a scan of the owned list.
    const std::unordered_set<EquipmentID> have(owned.begin(), owned.end());
    if (data->UseEquipmentTier) {
        for (const auto& [id, item] : catalogue.EquipmentDictionary) {
            if (data->FitnessProportionRateByTier.count(item.Tier) && !have.count(id))
                return false;
        }
        return true;
    }
    // A row without weight cannot be drawn, so missing it does not count. An empty list gives
    // true.
    return std::all_of(data->LootBoxItems.begin(), data->LootBoxItems.end(),
                       [&](const LootBoxItemData& piece) {
                           return piece.FitnessProportionRate <= 0.0f || have.count(piece.EquipmentID);
                       });
}

bool LootBoxAsset::HaveObtainAllItem(LootBoxType box, const EquipmentAsset& catalogue,
                                     const Owned& owned) const {
    const LootBoxData* data = Find(box);
    // Only a box with its own list is scanned below; tier boxes and unlisted ones get their answer
    // from the other method.
    if (!data || data->UseEquipmentTier)
        return HaveObtainAllItemOptimized(box, catalogue, owned);
    for (const LootBoxItemData& piece : data->LootBoxItems) {
        if (piece.FitnessProportionRate > 0.0f && !Holds(owned, piece.EquipmentID))
            return false;
    }
    return true;
}

const LootBoxData* LootBoxAsset::FindWithAd(LootBoxType box) const {
    const LootBoxData* data = Find(box);
    return data && data->EnableAd ? data : nullptr;
}

bool LootBoxAsset::CanShowAd(LootBoxType box, const ClaimRecords& claims, std::int64_t now) const {
    const LootBoxData* data = FindWithAd(box);
    if (!data)
        return false;
    const LootBoxSaveData* claim = ClaimOf(claims, box);
    // Without a record the claim is open at once. With an interval of 3600 and a claim at 1000, it
    // is closed at 4599 and open at 4600. The cast drops fractions of a second.
    return !claim || now - claim->LastFreeClaimUnixTime >= static_cast<std::int64_t>(data->AdResetInterval);
}

std::int64_t LootBoxAsset::GetNextAvailableUnixTime(LootBoxType box, const ClaimRecords& claims,
                                                    std::int64_t now) const {
    const LootBoxData* data = FindWithAd(box);
    if (!data)
        return -1;
    const LootBoxSaveData* claim = ClaimOf(claims, box);
    // This is the moment CanShowAd turns true for a claimed box; now - 1 already lies in the past,
    // so an unclaimed box reads as open.
    return claim ? claim->LastFreeClaimUnixTime + static_cast<std::int64_t>(data->AdResetInterval) : now - 1;
}

// The interval is not checked here: a claim made early is stamped too and restarts the wait, so
// ask CanShowAd first.
bool LootBoxAsset::ClaimFreeLootBox(LootBoxType box, ClaimRecords& claims, std::int64_t now) const {
    if (!FindWithAd(box))
        return false;
    // Restamping the existing record keeps one record per box; only a first claim appends.
    for (LootBoxSaveData& record : claims) {
        if (record.LootBoxID == box) {
            record.LastFreeClaimUnixTime = now;
            return true;
        }
    }
    claims.push_back(LootBoxSaveData{box, now});
    return true;
}
