#pragma once

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Singleton.h"
#include "engine/math/Vector3.h"
#include "foundation/containers/OrderedDictionary.h"
#include "foundation/pools/PoolCollection.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

// Owns every pool of the game scene: default helpers, entities, objects and particle effects,
// keyed by the world controller's four kinds. At creation it makes all the copies the pool
// tables ask for, so play creates scene objects only when a pool that may grow runs dry.
//
// A default, entity or object copy is idle exactly while it is a child of its pool's container;
// a take hands out the container's first child. Entity and object takes call the copy's Setup
// while it is still inactive and under the container, then register it with the world (which
// moves it out); positioning and activating it is the taker's business. Effect copies stay
// active; one is idle while its particle system is not playing.
//
// A kind without a row is a content fault: it is logged and the operation does nothing.
class PoolController : public engine::Singleton<PoolController> {
    HOPLIN_COMPONENT(PoolController)
public:
    using DefaultType = WorldTypes::DefaultType;
    using EntityType = WorldTypes::EntityType;
    using ObjectType = WorldTypes::ObjectType;
    using EffectType = WorldTypes::EffectType;

    template <class V>
    void Fields(V& /*v*/) {}

    void Awake() override;

    // Null when the pool is empty and may not grow.
    engine::GameObject* GetPooledDefault(DefaultType kind);
    engine::GameObject* GetPooledEntity(EntityType kind);
    engine::GameObject* GetPooledObject(ObjectType kind);

    void PlayParticleSystemAtLocation(EffectType kind, engine::Vector3 targetPosition);
    engine::Transform* GetParticleSystemTransformAndPlay(EffectType kind, engine::Transform* parent);
    // Moved to the point and not played: the caller places and plays it and may keep it.
    engine::ParticleSystem* GetParticleSystem(EffectType kind, engine::Vector3 targetPosition);

    // Each taken copy goes back once, with its own kind; the pool checks neither.
    void ReturnPooledDefault(DefaultType kind, engine::GameObject& copy);
    void ReturnPooledEntity(EntityType kind, engine::GameObject& copy);
    void ReturnPooledObject(ObjectType kind, engine::GameObject& copy);
    // Only re-parents the copy under its container; a playing copy keeps playing.
    void ReturnPooledParticleEffect(EffectType kind, engine::Transform& copy);

    // Every copy of the kind that is active in the hierarchy goes back, without its own
    // ReturnToPool. Without a kind: every row in table order; entity and object rows flagged
    // ExcludeFromReturnAllObjects are skipped.
    void ReturnAllPooledDefaults(DefaultType kind);
    void ReturnAllDefaultPooledObjects();
    void ReturnAllPooledEntities(EntityType kind);
    void ReturnAllPooledEntities();
    void ReturnAllPooledObjects(ObjectType kind);
    void ReturnAllPooledObjects();
    // Stops and clears every copy of the kind (or of every kind); they keep their parents.
    void ReturnAllPooledParticleSystems(EffectType kind);
    void ReturnAllPooledParticleSystems();
    void ReturnEverything();

    // The pools as built, for tools and tests; null for a kind without a row.
    const PooledDefaultData* DefaultPool(DefaultType kind) const { return _poolDefaultDictionary.Find(kind); }
    const PooledEntityData* EntityPool(EntityType kind) const { return _poolEntityDictionary.Find(kind); }
    const PooledObjectData* ObjectPool(ObjectType kind) const { return _poolObjectDictionary.Find(kind); }
    const PooledEffectData* EffectPool(EffectType kind) const { return _poolParticleDictionary.Find(kind); }

private:
    void BuildPools(const PoolCollection& tables);
    PooledEffectData* EffectRow(EffectType kind);
    int TakeEffectCopy(PooledEffectData& row);

    OrderedDictionary<DefaultType, PooledDefaultData> _poolDefaultDictionary;
    OrderedDictionary<EntityType, PooledEntityData> _poolEntityDictionary;
    OrderedDictionary<ObjectType, PooledObjectData> _poolObjectDictionary;
    OrderedDictionary<EffectType, PooledEffectData> _poolParticleDictionary;
};
