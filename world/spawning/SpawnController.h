#pragma once

#include <map>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Singleton.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "world/data/AreaSpawnPointData.h"
#include "world/data/SpawnPointRecords.h"
#include "world/data/SpawnTypes.h"
#include "world/data/WorldTypes.h"

struct ObjectData;
struct SpawnAfterDespawn;

// The one road by which the world puts pooled things into play and takes them out: it takes a
// copy from the pools, places it (at a position, around a spawn point or inside a spawn area)
// and activates it. Objects are capped per kind by their spawn records. It also owns its own
// named spawn points and spawn areas.
class SpawnController : public engine::Singleton<SpawnController>, public SpawnTypes {
    HOPLIN_COMPONENT(SpawnController)
public:
    using EntityType = WorldTypes::EntityType;
    using ObjectType = WorldTypes::ObjectType;

    static constexpr int MaxLoopCount = 100;

    // Editor-set fields.
    std::vector<SpawnPointData> _spawnPointDataList;
    bool _useSpawnPointArea = false;
    SpawnPointAreaSelectionFlag _spawnPointAreaSelectionFlag = SpawnPointAreaSelectionFlag::UseCircle;
    std::vector<SpawnPointAreaCircleData> _spawnPointAreaCircleList;
    std::vector<SpawnPointAreaRectangleData> _spawnPointAreaRectangleList;
    std::vector<SpawnPointAreaBoundsData> _spawnPointAreaBoundsList;
    bool _useExcludingAreaFromStart = false;
    engine::Vector2 _excludingAreaFromStartOrigin{0.0f, 0.0f};
    float _excludingAreaFromStartWidth = 1.0f;
    float _excludingAreaFromStartHeight = 1.0f;
    float _excludeDuration = 1.0f;
    std::vector<ObjectSpawnPointData> _objectSpawnPointDataList;
    bool _useObjectSpawnPointArea = false;
    SpawnPointAreaSelectionFlag _objectSpawnPointAreaSelectionFlag = SpawnPointAreaSelectionFlag::UseCircle;
    std::vector<SpawnPointAreaCircleData> _objectSpawnPointAreaCircleList;
    std::vector<SpawnPointAreaRectangleData> _objectSpawnPointAreaRectangleList;
    std::vector<SpawnPointAreaBoundsData> _objectSpawnPointAreaBoundsList;
    engine::TransformRef _spawnPointContainer;
    engine::TransformRef _objectSpawnPointContainer;

    template <class V>
    void Fields(V& v) {
        v("_spawnPointDataList", _spawnPointDataList);
        v("_useSpawnPointArea", _useSpawnPointArea);
        v("_spawnPointAreaSelectionFlag", _spawnPointAreaSelectionFlag);
        v("_spawnPointAreaCircleList", _spawnPointAreaCircleList);
        v("_spawnPointAreaRectangleList", _spawnPointAreaRectangleList);
        v("_spawnPointAreaBoundsList", _spawnPointAreaBoundsList);
        v("_useExcludingAreaFromStart", _useExcludingAreaFromStart);
        v("_excludingAreaFromStartOrigin", _excludingAreaFromStartOrigin);
        v("_excludingAreaFromStartWidth", _excludingAreaFromStartWidth);
        v("_excludingAreaFromStartHeight", _excludingAreaFromStartHeight);
        v("_excludeDuration", _excludeDuration);
        v("_objectSpawnPointDataList", _objectSpawnPointDataList);
        v("_useObjectSpawnPointArea", _useObjectSpawnPointArea);
        v("_objectSpawnPointAreaSelectionFlag", _objectSpawnPointAreaSelectionFlag);
        v("_objectSpawnPointAreaCircleList", _objectSpawnPointAreaCircleList);
        v("_objectSpawnPointAreaRectangleList", _objectSpawnPointAreaRectangleList);
        v("_objectSpawnPointAreaBoundsList", _objectSpawnPointAreaBoundsList);
        v("_spawnPointContainer", _spawnPointContainer);
        v("_objectSpawnPointContainer", _objectSpawnPointContainer);
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Life cycle: Setup at start; Reset when play starts.
    void Setup();
    void Reset();

    // Entities. Null when the kind is Any or the pool is empty and may not grow.
    engine::GameObject* SpawnEntityWithoutInitialize(EntityType type, const AreaSpawnPointData& point,
                                                     float spawnRangePercentage);
    engine::GameObject* SpawnEntity(EntityType type, engine::Vector3 position);
    engine::GameObject* SpawnEntity(EntityType type, engine::Transform* parent, engine::Vector3 position,
                                    SpawnPositionType positionType);
    void SpawnEntityWithTransform(EntityType type, engine::Vector3 position, engine::Transform* destination);
    void SpawnEntityWithDestination(EntityType type, engine::Vector3 position, engine::Vector3 destination);
    void DespawnEntity(EntityType type, engine::GameObject& entity);
    void ClearAllEntities();

    // Objects. The capped forms return null once the world holds maxAmount active copies.
    engine::GameObject* SpawnObject(ObjectType type, const AreaSpawnPointData& point);
    engine::GameObject* SpawnObject(ObjectType type, engine::Vector3 position, bool shouldAffectProbability);
    engine::GameObject* SpawnObject(ObjectType type, engine::Vector3 position, int maxAmount,
                                    bool shouldAffectProbability);
    engine::GameObject* SpawnObject(ObjectType type, engine::Transform* parent, engine::Vector3 position,
                                    SpawnPositionType positionType, bool shouldAffectProbability);
    engine::GameObject* SpawnObject(ObjectType type, int maxAmount, engine::Transform* parent,
                                    engine::Vector3 position, SpawnPositionType positionType,
                                    bool shouldAffectProbability);
    // The position form with z 0; null when the copy lacks a T (the copy then stays spawned).
    template <class T>
    T* SpawnObject(ObjectType type, engine::Vector2 position);
    template <class T>
    T* SpawnObject(ObjectType type, engine::Transform* parent, engine::Vector2 position,
                   SpawnPositionType positionType);
    void DespawnObject(ObjectType type, engine::GameObject& object);
    void ClearAllObjects();
    int GetObjectMaxCount(ObjectType type) const;
    bool CanSpawnObjectInCurrentUI(const ObjectData& data) const;
    void SpawnBaseObjects();

    // Positions and spawn points.
    engine::Vector3 GetSpawnPosition(EditorSpawnPointType type) const;
    engine::Vector3 GetObjectSpawnPosition(EditorObjectSpawnPointType type) const;
    engine::Vector3 GetSpawnPosition(const AreaSpawnPointData& point) const;
    engine::Vector3 GetSpawnPosition(const AreaSpawnPointData& point, float customRangePercentage) const;
    engine::Vector3 GetSpawnPositionFromArea(SpawnPointAreaType area) const;
    engine::Vector3 GetObjectSpawnPositionFromArea(ObjectSpawnPointAreaType area) const;
    engine::Vector3 GetSpawnPositionFromAreaWithExclusion(SpawnPointAreaType area,
                                                          SpawnPointAreaType excluded) const;
    engine::Vector3 GetObjectSpawnPositionFromAreaWithExclusion(ObjectSpawnPointAreaType area,
                                                                ObjectSpawnPointAreaType excluded) const;
    bool IsPositionInsideArea(SpawnPointAreaType area, engine::Vector3 position) const;
    bool IsPositionInsideArea(ObjectSpawnPointAreaType area, engine::Vector3 position) const;
    engine::Transform* GetSpawnPointTransform(EditorSpawnPointType type) const;
    engine::Vector2 GetSpawnPointVector(SpawnPointType type) const;
    engine::Vector2 GetSpawnPointVectorWithBuffer(SpawnPointType type) const {
        return GetSpawnPointVector(type);
    }
    void MoveSpawnPointPosition(SpawnPointType type, engine::Vector3 position);

    // Properties.
    const std::map<EntityType, int>& CurrentEntityCount() const { return currentEntityCount_; }
    int SpawnPointCount() const { return static_cast<int>(_spawnPointDataList.size()); }
    int ObjectSpawnPointCount() const { return static_cast<int>(_objectSpawnPointDataList.size()); }
    engine::Transform* ObjectIndicatorContainer() const;
    float ExcludingAreaFromStartTimer() const { return excludingAreaFromStartTimer_; }

private:
    engine::GameObject* TakeEntity(EntityType type) const;
    // Null at the cap, and (when asked) when the copy's behaviour loses its spawn-probability
    // draw; that copy goes straight back to its pool.
    engine::GameObject* TakeObjectWithinCap(ObjectType type, int maxAmount,
                                            bool shouldAffectProbability) const;
    void SetUpEntityTarget(engine::GameObject& copy, EntityType type) const;
    void SetUpObjectTarget(engine::GameObject& copy, ObjectType type) const;
    void SpawnAfterDespawnOf(const SpawnAfterDespawn& settings, engine::Vector3 position);
    engine::Vector3 PushOutOfStartExclusion(engine::Vector3 position) const;
    const ObjectData* RecordOf(ObjectType type) const;
    ObjectData* MutableRecordOf(ObjectType type) const;

    std::map<EntityType, int> currentEntityCount_;
    engine::Ref<engine::GameObject> objectIndicatorContainer_;
    // The tutorial panel's page-change listeners, removed again when the controller goes.
    std::vector<int> tutorialUpdateListeners_;
    // The object asset's records by kind, looked up at each use: a reload of the asset replaces
    // its records, so none is held across frames.
    std::vector<ObjectType> activeObjectDataList_;
    float excludingAreaFromStartTimer_ = 0.0f;
};

template <class T>
T* SpawnController::SpawnObject(ObjectType type, engine::Vector2 position) {
    engine::GameObject* copy = SpawnObject(type, engine::Vector3{position.x, position.y, 0.0f}, false);
    return copy ? copy->GetComponent<T>() : nullptr;
}

template <class T>
T* SpawnController::SpawnObject(ObjectType type, engine::Transform* parent, engine::Vector2 position,
                                SpawnPositionType positionType) {
    engine::GameObject* copy =
        SpawnObject(type, parent, engine::Vector3{position.x, position.y, 0.0f}, positionType, false);
    return copy ? copy->GetComponent<T>() : nullptr;
}
