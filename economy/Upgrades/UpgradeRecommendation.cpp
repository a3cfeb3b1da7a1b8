/*
 * Suggests a player upgrade that lags behind the others, measuring each by its saved level as a
 * share of its highest level. BelowAverageUpgrade averages these shares from LevelRatio, then
 * returns the first kind below the average.
 */
#include "economy/Upgrades/UpgradeRecommendation.h"

#include "foundation/data/HoplinGameDataAsset.h"
#include "foundation/save/SaveGameData.h"

namespace UpgradeRecommendation {
namespace {

using Kind = HoplinGameDataAsset::PlayerUpgradeType;

constexpr Kind kAveragedKinds[] = {Kind::MoveSpeed, Kind::SlotCapacity, Kind::ZapPower, Kind::ZapRadius,
                                   Kind::SideZapper};
// The order sets priority: the first kind below the average wins, even if a later one lags
// further.
constexpr Kind kCheckOrder[] = {Kind::SlotCapacity, Kind::MoveSpeed, Kind::ZapRadius, Kind::ZapPower,
                                Kind::SideZapper};

}  // namespace

template <class UpgradeKind>
float LevelRatio(const HoplinGameDataAsset& tables, const SaveGameData& save, UpgradeKind kind) {
    const int top = static_cast<int>(tables.GetPlayerUpgradeMaxLevel(kind));
    // Guards the division for a kind without levels above 0. Otherwise level 3 of 4 gives 0.75.
    if (top <= 0)
        return 0.0f;
    return static_cast<float>(save.GetPlayerUpgrade(kind)) / static_cast<float>(top);
}

template <class UpgradeKind>
UpgradeKind BelowAverageUpgrade(const HoplinGameDataAsset& tables, const SaveGameData& save,
                                UpgradeKind previous, float& averageRatio) {
    const bool sideZapperBought = static_cast<int>(save.GetPlayerUpgrade(Kind::SideZapper)) > 0;
    float sum = 0.0f;
    for (const Kind kind : kAveragedKinds)
        sum += LevelRatio(tables, save, kind);
    float count = static_cast<float>(std::size(kAveragedKinds));
    // Side zap power counts only once the side zapper is bought; before that its 0 would pull the
    // average down.
    if (sideZapperBought) {
        sum += LevelRatio(tables, save, Kind::SideZapPower);
        count += 1.0f;
    }
    averageRatio = sum / count;
    // Shares of 0.5 for slots and speed, 0.25 for power and 0 for radius and side zapper average
    // 0.25, so radius is returned.
    for (const Kind kind : kCheckOrder)
        if (LevelRatio(tables, save, kind) < averageRatio)
            return kind;
    if (sideZapperBought && LevelRatio(tables, save, Kind::SideZapPower) < averageRatio)
        return Kind::SideZapPower;
    // Reached when all shares are equal, as with every level at 0, because the comparison is
    // strict.
    return previous;
}

template float LevelRatio(const HoplinGameDataAsset&, const SaveGameData&, Kind);
template Kind BelowAverageUpgrade(const HoplinGameDataAsset&, const SaveGameData&, Kind, float&);

}  // namespace UpgradeRecommendation
