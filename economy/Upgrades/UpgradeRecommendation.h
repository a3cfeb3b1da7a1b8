#pragma once

class HoplinGameDataAsset;
struct SaveGameData;

// Which zapper or cargo upgrade lags behind the others. Each kind's progress is its saved level
// over its own highest level (0 for a kind without levels).
namespace UpgradeRecommendation {

// Kind: HoplinGameDataKeys::PlayerUpgradeType.
template <class Kind>
float LevelRatio(const HoplinGameDataAsset& tables, const SaveGameData& save, Kind kind);

// The first of slot capacity, move speed, zap radius, zap power, side zapper (and side zap
// power once a side zapper is bought) whose progress is below the average of those kinds;
// `previous` when none is. `averageRatio` receives the average.
template <class Kind>
Kind BelowAverageUpgrade(const HoplinGameDataAsset& tables, const SaveGameData& save, Kind previous,
                         float& averageRatio);

}  // namespace UpgradeRecommendation
