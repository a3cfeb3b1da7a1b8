#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "economy/data/Currency.h"
#include "economy/data/CurrencyTypes.h"
#include "economy/data/MissionTypes.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "entities/data/EnemyAppearanceTypes.h"
#include "foundation/data/HoplinGameDataKeys.h"
#include "world/data/DropMultipliers.h"
#include "world/data/RoomSpawnPointTypes.h"
#include "world/data/RoomTypes.h"
#include "world/data/WorldTypes.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class EnemyView;
struct EnemyPackData;

// The runtime state of one enemy pack: which row it follows, how many bodies it keeps alive,
// when the next one is due, and what one kill drops. A plain object that the room view builds
// per pack row, asks every frame whether to spawn and hands every spawned body; the enemies
// read their stats, drops and experience from it and leave it when they return to their pool.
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
    // An elite pack's normal pack of the same kind in its room (set by the room view), else
    // its own id.
    EnemyPackDataIDType ReferencePackId;
    int NumberOfEnemies;
    // Seconds between spawns; 0 or less never spawns, -1 also spawns nothing at start.
    int SpawnRate;
    int PartsDropped;
    float ExperienceProvided;
    // What one kill drops: the row's entries as built, plus the mission items while a mission
    // drop is on. A reload keeps it, as it keeps the size, rate and experience.
    std::vector<Currency> CurrencyDropData;
    std::vector<Currency> MissionDropItem;
    float NextSpawnTimer;
    bool IsInReset = false;
    int EnemyNameTextID = -1;

    // Live bodies: those still active in the world.
    int CurrentNumberOfEnemies() const;
    // True when one enemy should spawn now.
    bool CheckSpawn(float deltaTime);
    void AddEnemy(engine::GameObject& body);
    // Takes the body out and saves the pack's live count and next respawn.
    void RemoveEnemy(engine::GameObject& body);
    void ResetNextSpawn() { NextSpawnTimer = kRefillInterval; }
    void ResetPack();
    void ReloadPack();
    void DespawnAllEnemy();
    std::vector<engine::Transform*> GetAllActiveEnemyTransformList() const;
    // Where the pack stands in its room: its destination point when its row uses one, else its
    // spawn point. Null (and (0, 0)) when the room or the point is missing.
    engine::Transform* GetPackTransform() const;
    engine::Vector2 GetPackPosition() const;
    // Acorn value of one kill times the live count.
    float GetPackCurrentValue();
    const std::vector<engine::Ref<engine::GameObject>>& Bodies() const { return bodies_; }
    // The enemies of the bodies that carry one, each set up from this pack when it joined.
    const std::vector<engine::Ref<EnemyView>>& EnemyViewList() const { return enemyViews_; }

    // Mission items join every kill's drops while a mission asks for them; the same item and
    // amount is listed once however often it is asked for.
    void EnableMissionDrop(CurrencyTypes::ItemType item, MissionTypes::MissionIDType mission, int amount);
    void CancelMissionDrop();
    int MissionMarkerTextId() const { return missionMarkerTextId_; }
    bool MissionDropEnabled() const { return enableMissionDrop_; }

    // Drops: what one kill drops, and the multipliers running buffs put on it.
    bool DropsCurrency(CurrencyTypes::CurrencyType currency) const;
    void AddDropMultiplier(BuffTypes::BuffType buff, float value) {
        DropMultiplierDictionary.Add(buff, value);
    }
    void RemoveDropMultiplier(BuffTypes::BuffType buff) { DropMultiplierDictionary.Remove(buff); }
    float GetFinalDropMultiplier() const { return DropMultiplierDictionary.Final(); }
    DropMultipliers DropMultiplierDictionary;

    // Spawns while refilling after a reset come this many seconds apart.
    static constexpr float kRefillInterval = 0.1f;

private:
    void RefreshEnemyMissionMarkers(bool shown);
    int CountLiveBodies() const;
    // The text the mission markers show: the pack's name, or -1 for none.
    int missionMarkerTextId_ = -1;

    std::vector<engine::Ref<engine::GameObject>> bodies_;
    std::vector<engine::Ref<EnemyView>> enemyViews_;
    // The live count is asked every frame and counting touches every body; a body becomes
    // active, inactive or destroyed only with a change of the object structure, so the count
    // holds while the structure version reads the same and the list is unchanged.
    mutable int liveCount_ = 0;
    mutable std::optional<std::uint64_t> liveCountVersion_;
    float packCurrentValue_ = 0.0f;
    bool enableMissionDrop_ = false;
};
