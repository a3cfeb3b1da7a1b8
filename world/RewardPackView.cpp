/*
 * Builds a reward pack from its table row, then tracks its spawned pieces and times the next one.
 */
#include "world/RewardPackView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "foundation/data/RewardPackData.h"

RewardPackView::RewardPackView(const RewardPackData& row, HoplinGameDataKeys::IDType packId)
    : SpawnpointType(row.Spawnpoint),
      PackData(&row),
      PackId(packId),
      NumberOfReward(row.GetNumberOfReward()),
      SpawnRate(row.SpawnRate),
      PartsDropped(row.GetPartsDropped()),
      CurrencyData(row.RewardPackList) {}

float RewardPackView::PackCurrentValue() const {
    return PackData->GetTotalAcornValue();
}

const Currency* RewardPackView::AddReward(engine::GameObject& piece) {
    // Taken before the append, so the first piece gets entry 0; with three entries, a fourth piece
    // gets null.
    const size_t index = rewardGameObjectList_.size();
    if (std::none_of(rewardGameObjectList_.begin(), rewardGameObjectList_.end(),
                     [&](const auto& entry) { return entry.Get() == &piece; }))
        rewardGameObjectList_.emplace_back(&piece);
    return index < CurrencyData.size() ? &CurrencyData[index] : nullptr;
}

bool RewardPackView::CheckSpawn(float deltaTime) {
    // A full pack leaves the timer untouched, so counting resumes where it stopped.
    if (SpawnRate <= 0 || CurrentNumberOfReward() >= NumberOfReward)
        return false;
    NextSpawnTimer += deltaTime;
    // The comparison is strict: at rate 5 with steps of 1, the sixth call returns true.
    if (NextSpawnTimer <= static_cast<float>(SpawnRate))
        return false;
    NextSpawnTimer = 0.0f;
    return true;
}
