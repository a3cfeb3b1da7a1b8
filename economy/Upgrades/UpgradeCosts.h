#pragma once

#include <map>
#include <vector>

#include "economy/data/CurrencyTypes.h"

class HoplinGameDataAsset;
class UpgradeItemAsset;
struct SaveGameData;
struct Currency;

// Prices of the next upgrade levels and their sums over the available upgrades. A maxed
// upgrade counts with its top row's price.
namespace UpgradeCosts {

// The acorn price asked for a rewarded ad never goes below this.
inline constexpr double kMinimumAcornCostForAds = 50.0;

// UpgradeKind: HoplinGameDataKeys::PlayerUpgradeType, FarmUpgradeType or PrototypeLabUpgradeType.
// The price of the level after the saved one, or of the top row at the top; empty without a row.
template <class UpgradeKind>
std::vector<Currency> GetNextLevelCost(const HoplinGameDataAsset& tables, UpgradeKind kind,
                                       const SaveGameData& save);

struct Sources {
    const HoplinGameDataAsset& tables;
    const UpgradeItemAsset& items;
    const SaveGameData& save;
};

// Next-level prices of every available player upgrade, summed by currency.
std::map<CurrencyTypes::CurrencyType, float> TotalCostForPlayerUpgrades(const Sources& sources);
// That currency over the available player, then lab, then farm upgrades.
float TotalCostForPlayerUpgrades(const Sources& sources, CurrencyTypes::CurrencyType currency);
// That currency over the available player upgrades, per available player upgrade; 0 when none
// is available.
float AverageCostForPlayerUpgrades(const Sources& sources, CurrencyTypes::CurrencyType currency);
// The mean acorn price of the six zapper and cargo upgrades, at least 50.
double AverageAcornCostForAds(const HoplinGameDataAsset& tables, const SaveGameData& save);

}  // namespace UpgradeCosts
