#pragma once

#include <vector>

#include "economy/data/Currency.h"
#include "engine/core/Object.h"
#include "foundation/data/HoplinGameDataKeys.h"
#include "world/data/RoomSpawnPointTypes.h"
#include "world/data/RoomTypes.h"

namespace engine {
class GameObject;
}

class PartsCollectableView;
struct RewardPackData;

// The runtime state of one reward pack of a room: the pieces it placed and its respawn timer.
class RewardPackView {
public:
    RewardPackView(const RewardPackData& row, HoplinGameDataKeys::IDType packId);

    RoomSpawnPointTypes::RoomSpawnPointType SpawnpointType;
    // Never set, so Room0.
    RoomTypes::RoomType AreaType = RoomTypes::RoomType::Room0;
    const RewardPackData* PackData;
    HoplinGameDataKeys::IDType PackId;
    int NumberOfReward;
    // Seconds; 0 or less never spawns.
    int SpawnRate;
    int PartsDropped;
    std::vector<Currency> CurrencyData;
    float NextSpawnTimer = 0.0f;

    int CurrentNumberOfReward() const { return static_cast<int>(rewardGameObjectList_.size()); }
    float PackCurrentValue() const;
    // Takes the k-th piece (k from 0) as a reward of entry k of CurrencyData with this pack's
    // id; a piece past the end of the list is kept but carries nothing.
    void AddReward(PartsCollectableView& view, engine::GameObject& piece);
    bool CheckSpawn(float deltaTime);
    // The first piece of a pack taken into cargo records the pack as found (and arms the save);
    // its other pieces record nothing more. True when this call recorded it.
    static bool RecordPackFound(HoplinGameDataKeys::IDType packId);
    void ResetNextSpawn() { NextSpawnTimer = static_cast<float>(SpawnRate) - 0.1f; }
    void RemoveReward() {}
    const std::vector<engine::Ref<engine::GameObject>>& RewardGameObjectList() const {
        return rewardGameObjectList_;
    }
    const std::vector<engine::Ref<PartsCollectableView>>& RewardPartsViewList() const {
        return rewardPartsViewList_;
    }

private:
    std::vector<engine::Ref<engine::GameObject>> rewardGameObjectList_;
    std::vector<engine::Ref<PartsCollectableView>> rewardPartsViewList_;
};
