#pragma once

#include <memory>
#include <vector>

#include "economy/CurrencyTypes.h"
#include "engine/core/Object.h"
#include "entities/EnemyAppearanceTypes.h"
#include "foundation/data/HoplinGameDataKeys.h"
#include "world/DropMultipliers.h"
#include "world/RoomSpawnPointTypes.h"
#include "world/RoomTypes.h"
#include "world/WorldTypes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

struct EnemyPackData;

// The room's runtime state of one enemy pack: which row it follows, how many bodies it keeps
// alive and when the next one is due. A plain object that the room view builds per pack row,
// asks every frame whether to spawn and hands every spawned body. The enemies' own behaviour,
// drops and mission items join it when the enemies do; its operations already carry their
// names and meanings.
class EnemyPackView {
public:
    using EnemyPackDataIDType = HoplinGameDataKeys::EnemyPackDataIDType;
    using AppearanceType = EnemyAppearanceTypes::AppearanceType;

    explicit EnemyPackView(const EnemyPackData& row);

    RoomSpawnPointTypes::RoomSpawnPointType SpawnpointType;
    RoomTypes::RoomType AreaType;
    AppearanceType Appearance;
    WorldTypes::EntityType BehaviourType;
    // The pack's own immutable copy of its table row: a remote reload replaces the table, never
    // this. ReloadPack adopts a changed row.
    std::shared_ptr<const EnemyPackData> PackData;
    EnemyPackDataIDType PackId;
    EnemyPackDataIDType ReferencePackId;
    int NumberOfEnemies;
    // Seconds between spawns; 0 or less never spawns, -1 also spawns nothing at start.
    int SpawnRate;
    int PartsDropped;
    float NextSpawnTimer;
    bool IsInReset = false;

    // Live bodies: those still active in the world.
    int CurrentNumberOfEnemies() const;
    // True when one enemy should spawn now.
    bool CheckSpawn(float deltaTime);
    void AddEnemy(engine::GameObject& body);
    // Takes the body out and saves the pack's live count and next respawn.
    void RemoveEnemy(engine::GameObject& body);
    void ResetNextSpawn() { NextSpawnTimer = 0.1f; }
    void ResetPack();
    void ReloadPack();
    void DespawnAllEnemy();
    std::vector<engine::Transform*> GetAllActiveEnemyTransformList() const;
    // Acorn value of one kill times the live count.
    float GetPackCurrentValue();
    const std::vector<engine::Ref<engine::GameObject>>& Bodies() const { return bodies_; }

    // Drops: what one kill drops, and the multipliers running buffs put on it.
    bool DropsCurrency(CurrencyTypes::CurrencyType currency) const;
    void AddDropMultiplier(BuffTypes::BuffType buff, float value) {
        DropMultiplierDictionary.Add(buff, value);
    }
    void RemoveDropMultiplier(BuffTypes::BuffType buff) { DropMultiplierDictionary.Remove(buff); }
    float GetFinalDropMultiplier() const { return DropMultiplierDictionary.Final(); }
    DropMultipliers DropMultiplierDictionary;

private:
    std::vector<engine::Ref<engine::GameObject>> bodies_;
    float packCurrentValue_ = 0.0f;
};
