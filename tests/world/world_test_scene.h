/*
 * Builds a small world for tests out of two placeholder prefabs, pool tables that name them, and
 * the world, pool and spawn controllers. PoolRows carries the values a test may vary into the
 * tables. The prefab library, the pool collection and the object asset are shared global state, so
 * what one test provides stays in place until ForgetAssets clears it.
 */
#pragma once

#include <memory>
#include <string>

#include "TestPooledObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/reflect/Json.h"
#include "foundation/pools/PoolCollection.h"
#include "foundation/pools/PoolController.h"
#include "world/WorldController.h"
#include "world/objects/ObjectAsset.h"
#include "world/spawning/SpawnController.h"

namespace world_test {

using EntityType = WorldTypes::EntityType;
using ObjectType = WorldTypes::ObjectType;

// Pools of placeholder enemies and pieces with the flags given, and the world's three
// controllers, built the way the game scene builds them.
struct PoolRows {
    // Plain ints, cast back to PooledFlags in ProvidePoolTables, so a row can hold a combination
    // of bits as well as one named flag.
    int enemyFlags = static_cast<int>(PooledFlags::CanGrow);
    int heldEnemyFlags = static_cast<int>(PooledFlags::All);
    int pieceFlags = static_cast<int>(PooledFlags::All);
    int pieceMaxAmount = 3;
};

inline void RegisterPlaceholderPrefabs() {
    engine::PrefabLibrary::Register(
        "TestEnemy", engine::Json::parse(R"({"name": "TestEnemy", "components": [{"type": "EnemyView"}]})"));
    engine::PrefabLibrary::Register(
        "TestPiece",
        engine::Json::parse(R"({"name": "TestPiece", "components": [{"type": "TestPooledObject"}]})"));
}

inline void ProvidePoolTables(const PoolRows& rows) {
    auto tables = std::make_shared<PoolCollection>();
    PooledEntityData enemy;
    enemy.ObjectPrefab = {"TestEnemy"};
    enemy.Type = EntityType::TinkerRobotT0;
    enemy.ConfigurationFlags = static_cast<PooledFlags>(rows.enemyFlags);
    enemy.Amount = 4;
    tables->PooledEntityDictionary.insert_or_assign(enemy.Type, enemy);
    // The copy keeps the enemy's prefab and amount of 4; only the type, which is the table's key,
    // and the flags differ. Both rows therefore create the same placeholder under two entity
    // types.
    PooledEntityData held = enemy;
    held.Type = EntityType::GuardRobotT0;
    held.ConfigurationFlags = static_cast<PooledFlags>(rows.heldEnemyFlags);
    tables->PooledEntityDictionary.insert_or_assign(held.Type, held);
    PooledObjectData piece;
    piece.ObjectPrefab = {"TestPiece"};
    piece.Type = ObjectType::PartsCollectable;
    piece.ConfigurationFlags = static_cast<PooledFlags>(rows.pieceFlags);
    piece.Amount = 4;
    tables->PooledObjectDictionary.insert_or_assign(piece.Type, piece);
    PoolCollection::Provide(tables);

    auto records = std::make_shared<ObjectAsset>();
    ObjectData record;
    record.ObjectType = ObjectType::PartsCollectable;
    record.DefaultObjectInfoData.MaxAmount = rows.pieceMaxAmount;
    records->ObjectDictionary[ObjectType::PartsCollectable] = record;
    ObjectAsset::Provide(records);
}

// The world controller on its own object, with its containers.
inline WorldController* MakeWorldController() {
    engine::GameObject* root = engine::GameObject::Create("World");
    engine::GameObject* entities = engine::GameObject::Create("Entity Container", &root->transform());
    engine::GameObject* objects = engine::GameObject::Create("Object Container", &root->transform());
    engine::GameObject* holder = engine::GameObject::Create("WorldController");
    // The holder stays inactive until the three transforms are assigned, so activation comes only
    // once the controller has its containers.
    holder->SetActive(false);
    auto* world = holder->AddComponent<WorldController>();
    world->_worldTransform = &root->transform();
    world->_entityContainerTransform = &entities->transform();
    world->_objectContainerTransform = &objects->transform();
    holder->SetActive(true);
    return world;
}

inline void MakePoolAndSpawnControllers(const PoolRows& rows = {}) {
    // Prefabs and tables come before the controllers, so that both are in place when the
    // components are added.
    RegisterPlaceholderPrefabs();
    ProvidePoolTables(rows);
    engine::GameObject::Create("PoolController")->AddComponent<PoolController>();
    engine::GameObject::Create("SpawnController")->AddComponent<SpawnController>();
}

// Undoes the three global registrations; the game objects made by the functions above are not
// touched here.
inline void ForgetAssets() {
    PoolCollection::Forget();
    ObjectAsset::Forget();
    engine::PrefabLibrary::Clear();
}

}  // namespace world_test
