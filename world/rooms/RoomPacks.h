#pragma once

#include <vector>

#include "foundation/data/BuffTypes.h"
#include "foundation/data/HoplinGameDataKeys.h"

namespace engine {
class Transform;
}  // namespace engine

class EnemyPackView;
class RoomController;
class RoomView;

// The enemy packs of the rooms by their id, and the operations over every room's packs and
// gates. A pack's room is the one its enemy-pack table row names.
class RoomPacks {
public:
    using EnemyPackDataIDType = HoplinGameDataKeys::EnemyPackDataIDType;

    explicit RoomPacks(RoomController& rooms) : rooms_(rooms) {}

    // The pack of that id in the first room view that holds it, or null.
    EnemyPackView* FindPackView(EnemyPackDataIDType packId) const;
    // The pack in the room view of its table row's room; null (and logged) when the row, the room
    // view or the pack is missing.
    EnemyPackView* GetEnemyPack(EnemyPackDataIDType packId) const;
    void SpawnEnemy(EnemyPackDataIDType packId);
    void DespawnEnemyPack(EnemyPackDataIDType packId);
    // The pack's destination point when its row uses one, else its spawn point.
    engine::Transform* GetEnemyPackTransform(EnemyPackDataIDType packId) const;
    // Distinct, in list order, missing ones left out.
    std::vector<engine::Transform*> GetEnemyPackTransform(
        const std::vector<EnemyPackDataIDType>& packIds) const;
    std::vector<engine::Transform*> GetEnemyTransform(EnemyPackDataIDType packId) const;

    // Every room but the first.
    void ReloadAllEnemyPack();
    void SetAllGateActive(bool active);
    void AddEnemiesItemDropMultiplier(BuffTypes::BuffType buff, float multiplier);
    void RemoveEnemiesItemDropMultiplier(BuffTypes::BuffType buff);
    void UpdateEnemiesEventSpeedMultiplier(float multiplier);
    // Every pooled entity and object back to its pool, then every room view reset.
    void ResetAllRoom();

private:
    // The room view of the pack's table row; null (and logged) when either is missing.
    RoomView* RoomViewOfPack(EnemyPackDataIDType packId) const;

    RoomController& rooms_;
};
