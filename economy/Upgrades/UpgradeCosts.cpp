/*
 * Prices the next level of an upgrade and adds such prices up for the player, lab and farm
 * families. GetNextLevelCost is the one place that picks a price row, and the totals and averages
 * all build on it. The family sums first ask UpgradeConditions whether a kind is unlocked, while
 * the ad price takes a fixed set of kinds without asking. The functions work only from the tables
 * and save handed in and keep no state.
 */
#include "economy/Upgrades/UpgradeCosts.h"

#include <algorithm>

#include "economy/Upgrades/UpgradeConditions.h"
#include "economy/Upgrades/data/UpgradeItemAsset.h"
#include "economy/data/Currency.h"
#include "foundation/data/HoplinGameDataAsset.h"
#include "foundation/save/SaveGameData.h"

namespace UpgradeCosts {
namespace {

using Kind = HoplinGameDataAsset::PlayerUpgradeType;
using LabKind = HoplinGameDataAsset::PrototypeLabUpgradeType;
using FarmKind = HoplinGameDataAsset::FarmUpgradeType;
using LevelType = HoplinGameDataAsset::LevelType;

// The loops cast 0 up to the count minus one to the family's enum, so a kind whose value lies at
// or beyond its count is left out of the sums.
constexpr int kPlayerKinds = 10;
constexpr int kLabKinds = 7;
constexpr int kFarmKinds = 2;
constexpr Kind kAdPricedKinds[] = {Kind::SlotCapacity, Kind::MoveSpeed,  Kind::ZapPower,
                                   Kind::ZapRadius,    Kind::SideZapper, Kind::SideZapPower};

// The three overloads choose the dictionary by the enum's type alone; the value passed is not
// used.
const auto& TableOf(const HoplinGameDataAsset& tables, Kind) {
    return tables.PlayerUpgradeDictionary;
}
const auto& TableOf(const HoplinGameDataAsset& tables, LabKind) {
    return tables.PrototypeLabUpgradeDictionary;
}
const auto& TableOf(const HoplinGameDataAsset& tables, FarmKind) {
    return tables.FarmUpgradeDictionary;
}

// Adds up repeated entries of the same currency; a price without that currency gives 0.
float CurrencySum(const std::vector<Currency>& price, CurrencyTypes::CurrencyType currency) {
    float sum = 0.0f;
    for (const Currency& entry : price)
        if (entry.CurrencyType == currency)
            sum += entry.Value;
    return sum;
}

// The currency over every available upgrade of one family, and how many are available.
template <class UpgradeKind>
float FamilySum(const Sources& sources, int kinds, CurrencyTypes::CurrencyType currency, int* available) {
    float sum = 0.0f;
    for (int k = 0; k < kinds; ++k) {
        const auto kind = static_cast<UpgradeKind>(k);
        if (!UpgradeConditions::IsUnlocked(sources.items, kind, sources.save))
            continue;
        // Counts the upgrade even if its price lacks this currency. The counter is only added to,
        // so the caller sets it to 0 first.
        if (available)
            ++*available;
        sum += CurrencySum(GetNextLevelCost(sources.tables, kind, sources.save), currency);
    }
    return sum;
}

}  // namespace

template <class UpgradeKind>
std::vector<Currency> GetNextLevelCost(const HoplinGameDataAsset& tables, UpgradeKind kind,
                                       const SaveGameData& save) {
    const auto* levels = TableOf(tables, kind).Find(kind);
    if (!levels || levels->empty())
        return {};
    const int level = static_cast<int>(save.GetPlayerUpgrade(kind));
    const int top = static_cast<int>(HoplinGameDataAsset::GetLastKeyFromInnerDictionary(*levels));
    // With a top of 5, a saved level of 2 reads row 3, and a saved level of 5 or more reads row 5
    // again. A level missing from the table gives an empty price.
    const auto* row = levels->Find(static_cast<LevelType>(level >= top ? top : level + 1));
    return row ? row->CurrencyData : std::vector<Currency>{};
}

template std::vector<Currency> GetNextLevelCost(const HoplinGameDataAsset&, Kind, const SaveGameData&);
template std::vector<Currency> GetNextLevelCost(const HoplinGameDataAsset&, LabKind, const SaveGameData&);
template std::vector<Currency> GetNextLevelCost(const HoplinGameDataAsset&, FarmKind, const SaveGameData&);

std::map<CurrencyTypes::CurrencyType, float> TotalCostForPlayerUpgrades(const Sources& sources) {
    // Only currencies that occur in some price get a key, so a missing key means a cost of 0.
    std::map<CurrencyTypes::CurrencyType, float> totals;
    for (int k = 0; k < kPlayerKinds; ++k) {
        const auto kind = static_cast<Kind>(k);
        if (!UpgradeConditions::IsUnlocked(sources.items, kind, sources.save))
            continue;
        for (const Currency& entry : GetNextLevelCost(sources.tables, kind, sources.save))
            totals[entry.CurrencyType] += entry.Value;
    }
    return totals;
}

// Unlike the map overload, this one takes in the lab and farm families too.
float TotalCostForPlayerUpgrades(const Sources& sources, CurrencyTypes::CurrencyType currency) {
    return FamilySum<Kind>(sources, kPlayerKinds, currency, nullptr) +
           FamilySum<LabKind>(sources, kLabKinds, currency, nullptr) +
           FamilySum<FarmKind>(sources, kFarmKinds, currency, nullptr);
}

float AverageCostForPlayerUpgrades(const Sources& sources, CurrencyTypes::CurrencyType currency) {
    int available = 0;
    const float sum = FamilySum<Kind>(sources, kPlayerKinds, currency, &available);
    // Avoids dividing by zero when nothing is unlocked. Two available upgrades costing 30 and 0 of
    // the currency average 15.
    return available == 0 ? 0.0f : sum / static_cast<float>(available);
}

double AverageAcornCostForAds(const HoplinGameDataAsset& tables, const SaveGameData& save) {
    double sum = 0.0;
    for (const Kind kind : kAdPricedKinds)
        sum += CurrencySum(GetNextLevelCost(tables, kind, save), CurrencyTypes::CurrencyType::AcornCurrency);
    if (sum == 0.0)
        return kMinimumAcornCostForAds;
    // The divisor is the full list of six, including kinds that add nothing. A sum of 600 gives
    // 100; a sum of 120 gives 20, which is raised to 50.
    return std::max(sum / static_cast<double>(std::size(kAdPricedKinds)), kMinimumAcornCostForAds);
}

}  // namespace UpgradeCosts
