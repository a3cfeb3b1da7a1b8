/*
 * Defines the records that describe how objects of each kind spawn, and the two data assets that
 * hold them. They nest: ObjectAsset maps a kind to an ObjectData, which holds a default
 * ObjectInfoData and further ones under integer keys, and each of those can list ObjectSpawnData
 * entries. Every struct hands its stored fields to a visitor through Fields, by name, so the whole
 * tree can be walked from the asset down.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/core/ObjectReference.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/MathFields.h"
#include "foundation/containers/SingletonDataAsset.h"
#include "world/data/SpawnTypes.h"
#include "world/data/WorldTypes.h"

// Where a timed object spawn would put its copy. Carried data: nothing reads it yet.
struct ObjectSpawnData {
    // The member has the same name as its type and hides it inside the struct, so the type has to
    // be written with its SpawnTypes qualifier.
    SpawnTypes::ObjectSpawnType ObjectSpawnType = SpawnTypes::ObjectSpawnType::SpawnPoint;
    SpawnTypes::EditorObjectSpawnPointType ObjectSpawnPointType =
        SpawnTypes::EditorObjectSpawnPointType::Player;
    engine::TransformRef TargetTransform;
    engine::Vector2 TargetPosition{0.0f, 0.0f};
    engine::Vector2 Offset{0.0f, 0.0f};
    std::vector<SpawnTypes::EditorObjectSpawnPointType> ExcludingObjectSpawnPointList;
    SpawnTypes::ObjectSpawnPointAreaType ObjectSpawnPointAreaType =
        SpawnTypes::ObjectSpawnPointAreaType::Circle;
    bool ExcludeSpawnPointArea = false;
    SpawnTypes::ObjectSpawnPointAreaType ExcludingSpawnPointArea =
        SpawnTypes::ObjectSpawnPointAreaType::Circle;

    // A new member has to be added here too, or the visitor does not see it. The strings are the
    // stored names, so renaming a member alone leaves existing data readable.
    template <class V>
    void Fields(V& v) {
        v("ObjectSpawnType", ObjectSpawnType);
        v("ObjectSpawnPointType", ObjectSpawnPointType);
        v("TargetTransform", TargetTransform);
        v("TargetPosition", TargetPosition);
        v("Offset", Offset);
        v("ExcludingObjectSpawnPointList", ExcludingObjectSpawnPointList);
        v("ObjectSpawnPointAreaType", ObjectSpawnPointAreaType);
        v("ExcludeSpawnPointArea", ExcludeSpawnPointArea);
        v("ExcludingSpawnPointArea", ExcludingSpawnPointArea);
    }
};

// The spawn settings of one object kind (at one level). Only MaxAmount, the cap on active
// copies, drives behaviour; the rest is carried for timed spawning with indicators.
struct ObjectInfoData {
    int MaxAmount = 1;
    int BaseAmount = 1;
    int SpawnAmount = 1;
    bool UseTimer = true;
    // The two ends of a range, x the lower and y the upper, not a position. The default {1, 1}
    // leaves a single possible rate, 1.
    engine::Vector2 RandomSpawnRate{1.0f, 1.0f};
    // Stays 0 until it is loaded or SetRandomSpawnRate draws a value; that call overwrites a
    // loaded rate.
    float SpawnRate = 0.0f;
    float SpawnTimer = 0.0f;
    bool UseSpawnPoint = false;
    std::vector<ObjectSpawnData> ObjectSpawnPointDataList;
    bool UseIndicator = false;
    float IndicatorDelay = 0.0f;
    float IndicatorDelayAfterSpawn = 0.0f;
    WorldTypes::ObjectType IndicatorObjectType = WorldTypes::ObjectType::Any;
    float IndicatorTimer = 0.0f;
    // A link to a live scene object and the one member that Fields leaves out, so it is not stored
    // with the record.
    engine::Ref<engine::GameObject> ActiveIndicatorGameObject;
    bool SpawnedIndicator = false;
    bool IndicatorFinished = false;
    bool SpawnedObject = false;

    template <class V>
    void Fields(V& v) {
        v("MaxAmount", MaxAmount);
        v("BaseAmount", BaseAmount);
        v("SpawnAmount", SpawnAmount);
        v("UseTimer", UseTimer);
        v("RandomSpawnRate", RandomSpawnRate);
        v("SpawnRate", SpawnRate);
        v("SpawnTimer", SpawnTimer);
        v("UseSpawnPoint", UseSpawnPoint);
        v("ObjectSpawnPointDataList", ObjectSpawnPointDataList);
        v("UseIndicator", UseIndicator);
        v("IndicatorDelay", IndicatorDelay);
        v("IndicatorDelayAfterSpawn", IndicatorDelayAfterSpawn);
        v("IndicatorObjectType", IndicatorObjectType);
        v("IndicatorTimer", IndicatorTimer);
        v("SpawnedIndicator", SpawnedIndicator);
        v("IndicatorFinished", IndicatorFinished);
        v("SpawnedObject", SpawnedObject);
    }

    // Returns a copy by value, with its own spawn point list, so timers and flags changed on the
    // copy leave the source record as it was.
    static ObjectInfoData Clone(const ObjectInfoData& source) { return source; }
    // Draws once per call and keeps the result in SpawnRate; SpawnTimer is not touched.
    void SetRandomSpawnRate();
};

// The spawn record of one object kind.
struct ObjectData {
    // The pool kind taken when this record's key is spawned at a room area spawn point.
    WorldTypes::ObjectType ObjectType = WorldTypes::ObjectType::Any;
    SpawnTypes::ObjectSpawnUI ObjectSpawnUI = SpawnTypes::ObjectSpawnUI::All;
    // Tutorial page numbers, counted from 1.
    std::vector<int> TutorialPageList;
    SpawnTypes::ObjectSpawnLevelType ObjectSpawnLevelType = SpawnTypes::ObjectSpawnLevelType::Default;
    // Held by value, so a record has usable defaults even when the dictionary below is empty.
    ObjectInfoData DefaultObjectInfoData;
    // Look levels up with find or at: operator[] would insert a default record, with a MaxAmount
    // of 1, for a level that has none.
    std::map<int, ObjectInfoData> LevelObjectInfoDataDictionary;

    template <class V>
    void Fields(V& v) {
        v("ObjectType", ObjectType);
        v("ObjectSpawnUI", ObjectSpawnUI);
        v("TutorialPageList", TutorialPageList);
        v("ObjectSpawnLevelType", ObjectSpawnLevelType);
        v("DefaultObjectInfoData", DefaultObjectInfoData);
        v("LevelObjectInfoDataDictionary", LevelObjectInfoDataDictionary);
    }
};

// The per-kind object spawn records, read from ObjectAsset.json in the content folder.
class ObjectAsset : public SingletonDataAsset<ObjectAsset> {
public:
    // The key and the record's own ObjectType are separate values and can differ, so code holding
    // just the record cannot tell its key from it.
    std::map<WorldTypes::ObjectType, ObjectData> ObjectDictionary;

    template <class V>
    void Fields(V& v) {
        // The one name at the top level of the stored data; the kinds and their records lie below
        // it.
        v("ObjectDictionary", ObjectDictionary);
    }
};

// The per-kind entity records. Nothing reads them.
struct EntityData {
    WorldTypes::EntityType EntityType = WorldTypes::EntityType::Any;

    template <class V>
    void Fields(V& v) {
        v("EntityType", EntityType);
    }
};

// Passing itself as the template argument gives this class a base of its own, separate from the
// one ObjectAsset has.
class EntityAsset : public SingletonDataAsset<EntityAsset> {
public:
    std::map<WorldTypes::EntityType, EntityData> EntityDataDictionary;

    template <class V>
    void Fields(V& v) {
        v("EntityDataDictionary", EntityDataDictionary);
    }
};
