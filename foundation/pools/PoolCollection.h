#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/reflect/EnumNames.h"
#include "foundation/containers/OrderedDictionary.h"
#include "foundation/containers/SingletonDataAsset.h"
#include "world/data/WorldTypes.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

// The pool tables: which template each pool copies and how many copies it makes at start. Read
// from content/data/PoolCollection.json. The container and copy lists of a row are filled by the
// pool controller when it builds the pools; the file does not carry them.

struct PooledDefaultData {
    engine::PrefabRef ObjectPrefab;
    std::string Name;
    WorldTypes::DefaultType Type = WorldTypes::DefaultType::AudioSource;
    int Amount = 1;
    bool CanGrow = true;
    engine::Ref<engine::GameObject> ContainerTransform;
    std::vector<engine::Ref<engine::GameObject>> PooledGameObjectList;

    template <class V>
    void Fields(V& v) {
        v("ObjectPrefab", ObjectPrefab);
        v("Name", Name);
        v("Type", Type);
        v("Amount", Amount);
        v("CanGrow", CanGrow);
    }
};

// Bit set shared by the entity and object rows.
enum class PooledFlags : int {
    None = 0,
    // Skipped by the return-everything operations of its kind.
    ExcludeFromReturnAllObjects = 1,
    // May make a new copy when empty.
    CanGrow = 2,
    All = 3,
};
HOPLIN_ENUM(PooledFlags, None, ExcludeFromReturnAllObjects, CanGrow, All)

constexpr bool HasFlag(PooledFlags flags, PooledFlags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

// The names an entity or object row carries in the pool tables; the two rows are otherwise alike.
struct PooledEntityRowNames {
    static constexpr const char* kPrefab = "EntityPrefab";
    static constexpr const char* kScriptMarker = "HasPooledEntityScript";
};
struct PooledObjectRowNames {
    static constexpr const char* kPrefab = "ObjectPrefab";
    static constexpr const char* kScriptMarker = "HasPooledObjectScript";
};

// A pool of copies whose taker gets them set up and registered with the world.
template <class Kind, class Names>
struct PooledCopyData {
    // Written under Names::kPrefab; every pool row calls its template ObjectPrefab in code.
    engine::PrefabRef ObjectPrefab;
    std::string Name;
    Kind Type = Kind::Any;
    // An editor marker of whether the template carries its pooled component.
    std::string HasPooledScript = "Unchecked";
    PooledFlags ConfigurationFlags = PooledFlags::None;
    int Amount = 1;
    engine::Ref<engine::GameObject> ContainerTransform;
    std::vector<engine::Ref<engine::GameObject>> PooledGameObjectList;

    template <class V>
    void Fields(V& v) {
        v(Names::kPrefab, ObjectPrefab);
        v("Name", Name);
        v("Type", Type);
        v(Names::kScriptMarker, HasPooledScript);
        v("ConfigurationFlags", ConfigurationFlags);
        v("Amount", Amount);
    }
};

using PooledEntityData = PooledCopyData<WorldTypes::EntityType, PooledEntityRowNames>;
using PooledObjectData = PooledCopyData<WorldTypes::ObjectType, PooledObjectRowNames>;

struct PooledEffectData {
    engine::PrefabRef EffectPrefab;
    std::string Name;
    WorldTypes::EffectType Type = WorldTypes::EffectType::LaserOnHitFx;
    int Amount = 1;
    // Not consulted: an effect pool always grows.
    bool CanGrow = true;
    engine::Ref<engine::GameObject> ContainerTransform;
    // Parallel lists: entry i of both is the same copy.
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleSystemList;
    std::vector<engine::Ref<engine::GameObject>> ParticleTransformList;

    template <class V>
    void Fields(V& v) {
        v("EffectPrefab", EffectPrefab);
        v("Name", Name);
        v("Type", Type);
        v("Amount", Amount);
        v("CanGrow", CanGrow);
    }
};

class PoolCollection : public SingletonDataAsset<PoolCollection> {
public:
    OrderedDictionary<WorldTypes::DefaultType, PooledDefaultData> PooledDefaultDictionary;
    OrderedDictionary<WorldTypes::EntityType, PooledEntityData> PooledEntityDictionary;
    OrderedDictionary<WorldTypes::ObjectType, PooledObjectData> PooledObjectDictionary;
    OrderedDictionary<WorldTypes::EffectType, PooledEffectData> PooledEffectDictionary;
    // Editor-side lists.
    std::vector<std::string> _entityNameList;
    std::vector<std::string> _objectNameList;
    std::vector<std::string> _effectNameList;

    template <class V>
    void Fields(V& v) {
        v("PooledDefaultDictionary", PooledDefaultDictionary);
        v("PooledEntityDictionary", PooledEntityDictionary);
        v("PooledObjectDictionary", PooledObjectDictionary);
        v("PooledEffectDictionary", PooledEffectDictionary);
        v("_entityNameList", _entityNameList);
        v("_objectNameList", _objectNameList);
        v("_effectNameList", _effectNameList);
    }
};
