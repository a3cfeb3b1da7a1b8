/*
 * Turns a spawn request into a placed, active pooled copy and later hands that copy back to its
 * pool. Callers pass a position or have one drawn: the file-local helpers pick random points in an
 * area and test them for overlap, up to MaxLoopCount times, then settle for the last blocked point
 * and log an error. Copies are placed before they are activated. Capped object spawns go through
 * one gate that compares the world's active count with a maximum. Setup has to run before Reset
 * and SpawnBaseObjects, because it fills the list of kinds both of them walk. The spawn records
 * themselves live in the shared ObjectAsset, so writes to them are seen by its other users.
 */
#include "world/spawning/SpawnController.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/EnumNames.h"
#include "engine/util/Random.h"
#include "foundation/extensions/RandomExtension.h"
#include "foundation/pools/PoolController.h"
#include "player/PlayerController.h"
#include "ui/Tutorial/UITutorial.h"
#include "ui/UIController.h"
#include "world/WorldController.h"
#include "world/objects/ObjectAsset.h"
#include "world/rooms/RoomController.h"
#include "world/spawning/SpawnPlacement.h"
#include "world/spawning/SpawnedBehaviour.h"

HOPLIN_REGISTER_COMPONENT(SpawnController);

namespace {

// Logged when the attempts at one area run out and the last, still blocked point is used.
constexpr const char* kOverlapText =
    "Objects could not be not overlapped... Increase the radius of the 'Spawn Point Area' or decrease the "
    "'Avoiding Radius' or decrease the size of the object";
constexpr const char* kRingOverlapText =
    "Objects could not be not overlapped... Increase the size of the 'Spawn Point Area' or decrease the "
    "'Avoiding Radius' or decrease the size of the object";

// A candidate is free when nothing on the avoided layers overlaps a circle of the avoiding radius.
auto FreeOf(int avoidingLayer, float avoidingRadius) {
    // The layer and radius are captured by value, so the predicate stays valid after the area or
    // spawn point record it was built from is gone.
    return [avoidingLayer, avoidingRadius](engine::Vector2 point) {
        return engine::Physics2D::OverlapCircle(point, avoidingRadius, avoidingLayer) == nullptr;
    };
}

// An unset transform counts as the world origin, so a spawn point without one still gives a
// position to draw around.
engine::Vector3 PositionOf(const engine::TransformRef& transform) {
    return transform ? transform->Position() : engine::Vector3{0.0f, 0.0f, 0.0f};
}

// The parent is set before the position because a local position is measured from the new parent.
// Setting it earlier would measure it from the old one.
void Place(engine::GameObject& copy, engine::Transform* parent, engine::Vector3 position,
           SpawnTypes::SpawnPositionType positionType) {
    copy.transform().SetParent(parent, true);
    if (positionType == SpawnTypes::SpawnPositionType::LocalPosition)
        copy.transform().SetLocalPosition(position);
    else
        copy.transform().SetPosition(position);
}

// Spawned things that target the player follow the character.
engine::Transform* PlayerTransform() {
    // Null while no player exists; SetUpTarget then logs a warning and leaves the copy without a
    // target.
    PlayerController* player = PlayerController::Instance();
    return player ? &player->Transform() : nullptr;
}

// The first waypoint of a Position target as a point; none for a local transform waypoint, an
// empty list or a waypoint transform that is gone.
std::optional<engine::Vector3> FirstWaypointPoint(const SpawnTarget& target) {
    using Patrol = SpawnTargetTypes::PatrolType;
    using Point = SpawnTargetTypes::WaypointType;
    // The patrol type picks which of the two waypoints is read; anything other than WorldPosition
    // reads the local one.
    const bool world = target.Patrol == Patrol::WorldPosition;
    const std::optional<SpawnTarget::Waypoint>& first =
        world ? target.FirstWorldWaypoint : target.FirstLocalWaypoint;
    // Only a missing waypoint is warned about here. The return at the end, for a waypoint that
    // cannot be turned into a point, is silent.
    if (!first) {
        Debug::LogWarning("A spawned thing heads for its first waypoint, but its waypoint list is empty");
        return std::nullopt;
    }
    // A vector waypoint is used as it stands for both patrol types, with z set to 0. For example
    // (3, -2) becomes (3, -2, 0).
    if (target.PointType == Point::Vector2)
        return engine::Vector3{first->WaypointVector2.x, first->WaypointVector2.y, 0.0f};
    // This reads the position at the moment of spawning, so later movement of the waypoint
    // transform does not change the point handed on.
    if (world && first->WaypointTransform)
        return first->WaypointTransform->Position();
    return std::nullopt;
}

// Gives a freshly placed copy's behaviour its target; spawnPointPosition draws a point around the
// spawner's own spawn point of the target's stored number.
template <class Kind, class SpawnPointPosition>
void SetUpTarget(engine::GameObject& copy, Kind kind, SpawnPointPosition spawnPointPosition) {
    using TargetType = SpawnTargetTypes::TargetPositionType;
    // Kind selects the component type, so the same code serves entities and objects. A copy
    // without that behaviour stays spawned and simply gets no target.
    auto* behaviour = copy.GetComponent<SpawnedBehaviour<Kind>>();
    if (!behaviour)
        return;
    const SpawnTarget target = behaviour->GetSpawnTarget();
    switch (target.TargetPositionType) {
        // The Player and Transform cases pass the transform itself, while SpawnPoint and Position
        // pass a point worked out once.
        case TargetType::Player:
            if (engine::Transform* player = PlayerTransform())
                behaviour->Setup(kind, *player);
            else
                Debug::LogWarning("A spawned thing follows the player, but there is no player");
            return;
        case TargetType::Transform:
            if (target.TargetTransform)
                behaviour->Setup(kind, *target.TargetTransform);
            else
                Debug::LogWarning("A spawned thing follows its target transform, but it has none");
            return;
        // The stored number is turned into a spawn point type by the caller's function, which
        // draws a new point on each call. Two copies with the same target can therefore head for
        // different places.
        case TargetType::SpawnPoint:
            behaviour->Setup(kind, spawnPointPosition(target.SpawnPointType));
            return;
        // Without a usable waypoint Setup is not called at all, so the behaviour keeps whatever
        // target state it had.
        case TargetType::Position:
            if (const std::optional<engine::Vector3> point = FirstWaypointPoint(target))
                behaviour->Setup(kind, *point);
            return;
    }
}

// ---- the three area shapes

engine::Vector3 DrawIn(const SpawnPointAreaCircleData& area) {
    // The random offset lies within a circle of radius 1 and is scaled up. With origin (2, 1),
    // radius 3 and offset (0.5, -0.5), the result is (3.5, -0.5, 0).
    const engine::Vector2 d = engine::Random::InsideUnitCircle();
    return {area.Origin.x + d.x * area.Radius, area.Origin.y + d.y * area.Radius, 0.0f};
}

engine::Vector3 DrawIn(const SpawnPointAreaRectangleData& area) {
    // Origin is the centre, so half the size goes to each side. Origin x 1 with width 4 gives x
    // from -1 to 3.
    const float x = engine::Random::Range(-area.Width / 2.0f, area.Width / 2.0f);
    const float y = engine::Random::Range(-area.Height / 2.0f, area.Height / 2.0f);
    return {area.Origin.x + x, area.Origin.y + y, 0.0f};
}

// Draws from the ring between an inner and an outer rectangle with a common centre. The ring is
// treated as four strips: left and right over the full outer height, top and bottom over the full
// outer width. The corners belong to two strips each.
engine::Vector3 DrawIn(const SpawnPointAreaBoundsData& area) {
    float sideProbability = 0.5f;
    // Equal heights leave no strip above or below, so the draw goes to the sides; equal widths
    // leave none at the sides, so it goes to top or bottom. When both pairs are equal, the height
    // test wins.
    if (area.InnerBoundsHeight == area.OuterBoundsHeight)
        sideProbability = 1.0f;
    else if (area.InnerBoundsWidth == area.OuterBoundsWidth)
        sideProbability = 0.0f;
    const bool leftOrRight = engine::Random::Value() < sideProbability;
    // Picks one of the two opposite strips: right or left for the sides, top or bottom otherwise.
    const float sign = engine::Random::Value() < 0.5f ? 1.0f : -1.0f;
    if (leftOrRight) {
        // u is the distance from the centre across the strip and v the position along it. With
        // inner 4 by 4 and outer 10 by 6, u runs from 2 to 5 and v from -3 to 3.
        const float u = engine::Random::Range(area.InnerBoundsWidth / 2.0f, area.OuterBoundsWidth / 2.0f);
        const float v = engine::Random::Range(-area.OuterBoundsHeight / 2.0f, area.OuterBoundsHeight / 2.0f);
        return {area.Origin.x + sign * u, area.Origin.y + v, 0.0f};
    }
    // The same split with the axes swapped. For inner 4 by 4 and outer 10 by 6, u runs from 2 to 3
    // vertically and v from -5 to 5 horizontally.
    const float u = engine::Random::Range(area.InnerBoundsHeight / 2.0f, area.OuterBoundsHeight / 2.0f);
    const float v = engine::Random::Range(-area.OuterBoundsWidth / 2.0f, area.OuterBoundsWidth / 2.0f);
    return {area.Origin.x + v, area.Origin.y + sign * u, 0.0f};
}

// Measures in x and y and ignores z; a point exactly on the circle counts as inside.
bool Contains(const SpawnPointAreaCircleData& area, engine::Vector3 p) {
    const float dx = p.x - area.Origin.x;
    const float dy = p.y - area.Origin.y;
    return std::sqrt(dx * dx + dy * dy) <= area.Radius;
}

// Edges count as inside. Origin x 1 with width 4 accepts x from -1 to 3, both ends included.
bool InRectangle(engine::Vector2 origin, float width, float height, engine::Vector3 p) {
    return origin.x - width / 2.0f <= p.x && p.x <= origin.x + width / 2.0f &&
           origin.y - height / 2.0f <= p.y && p.y <= origin.y + height / 2.0f;
}

bool Contains(const SpawnPointAreaRectangleData& area, engine::Vector3 p) {
    return InRectangle(area.Origin, area.Width, area.Height, p);
}

// The inner rectangle includes its own edge, so a point exactly on the inner edge is not part of
// the ring, while one on the outer edge is.
bool Contains(const SpawnPointAreaBoundsData& area, engine::Vector3 p) {
    return InRectangle(area.Origin, area.OuterBoundsWidth, area.OuterBoundsHeight, p) &&
           !InRectangle(area.Origin, area.InnerBoundsWidth, area.InnerBoundsHeight, p);
}

template <class Area>
bool InsideEvery(const std::vector<Area>& areas, engine::Vector3 p) {
    for (const Area& area : areas) {
        if (!Contains(area, p))
            return false;
    }
    return true;
}

// One area of the list, drawn from until a free candidate comes or the attempts run out.
template <class Area>
engine::Vector3 DrawInOneOf(const std::vector<Area>& areas, const char* failureText) {
    // An empty list has no element to pick, so this return must come before the index is drawn
    // below.
    if (areas.empty()) {
        Debug::LogError("No spawn area of the requested kind; spawning at the origin");
        return {0.0f, 0.0f, 0.0f};
    }
    // The index relies on the integer Range leaving out its upper bound: three areas give 0, 1 or
    // 2. The pick goes by list position and takes no account of area size, so a small area is not
    // drawn less often for being small.
    const Area& area = areas[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(areas.size())))];
    const auto isFree = FreeOf(area.AvoidingLayer, area.AvoidingRadius);
    engine::Vector3 candidate{0.0f, 0.0f, 0.0f};
    // The loop is bounded because a crowded area may have no free point, and an open search would
    // then hang the game.
    for (int attempt = 0; attempt < SpawnController::MaxLoopCount; ++attempt) {
        candidate = DrawIn(area);
        // With AllowOverlap the first candidate is taken and the physics query is skipped.
        if (area.AllowOverlap || isFree(engine::Vector2{candidate.x, candidate.y}))
            return candidate;
    }
    Debug::LogError(failureText);
    // The spawn still goes ahead at the last candidate, which is known to overlap something.
    // Callers cannot tell this from a free point except through the log.
    return candidate;
}

template <class AreaType, class Draw, class Inside>
engine::Vector3 DrawWithExclusion(AreaType area, AreaType excluded, Draw&& draw, Inside&& inside) {
    // An area cannot be drawn from while being excluded from itself, so the loop is skipped and
    // the origin returned, with nothing logged.
    if (area == excluded)
        return {0.0f, 0.0f, 0.0f};
    engine::Vector3 candidate{0.0f, 0.0f, 0.0f};
    // Each draw may itself retry for overlap up to MaxLoopCount times. In the worst case, with a
    // limit of 100 in both loops, one call makes 10,000 random draws.
    for (int attempt = 0; attempt < SpawnController::MaxLoopCount; ++attempt) {
        candidate = draw(area);
        if (!inside(excluded, candidate))
            return candidate;
    }
    Debug::LogError(
        "Could not get spawn position from area with exclusion... check areas using this function");
    Debug::LogError("Tried to spawn on: " + std::string(engine::EnumName(area)) +
                    " but could not exclude it from: " + std::string(engine::EnumName(excluded)));
    // After a failed search this is the last candidate, which still lies in the excluded area.
    return candidate;
}

}  // namespace

// ---------------------------------------------------------------- life cycle

void SpawnController::Awake() {
    ClaimInstance();
}

// Setup comes first because SpawnBaseObjects walks the list of kinds that Setup fills.
void SpawnController::Start() {
    Setup();
    SpawnBaseObjects();
}

// The listeners capture this controller, so leaving them registered would let a later page change
// call into a destroyed object.
void SpawnController::OnDestroy() {
    for (const int listener : tutorialUpdateListeners_)
        UITutorial::OnTutorialUpdate().RemoveListener(listener);
    tutorialUpdateListeners_.clear();
}

// Can be called again: the old listeners are removed first, since otherwise each page change would
// clear and respawn once per earlier call.
void SpawnController::Setup() {
    // Every tutorial page starts from an empty field.
    for (const int listener : tutorialUpdateListeners_)
        UITutorial::OnTutorialUpdate().RemoveListener(listener);
    // Clearing is registered ahead of spawning. In the reverse order, freshly spawned base objects
    // would be cleared again at once.
    tutorialUpdateListeners_ = {UITutorial::OnTutorialUpdate().AddListener([this] { ClearAllObjects(); }),
                                UITutorial::OnTutorialUpdate().AddListener([this] { SpawnBaseObjects(); })};
    // Created once and kept, so a repeated Setup does not add a second container.
    if (!objectIndicatorContainer_)
        objectIndicatorContainer_ = engine::GameObject::Create("Object Indicator Container", &transform());
    // Emptied before refilling; otherwise a second Setup would list each kind twice.
    activeObjectDataList_.clear();
    // The bindings are references into the shared asset, so these zeros are written to the real
    // records and not to copies. All level entries are cleared here, whether or not the kind uses
    // levels.
    for (auto& [type, record] : ObjectAsset::Instance().ObjectDictionary) {
        record.DefaultObjectInfoData.SpawnRate = 0.0f;
        record.DefaultObjectInfoData.SpawnTimer = 0.0f;
        for (auto& [level, info] : record.LevelObjectInfoDataDictionary) {
            info.SpawnRate = 0.0f;
            info.SpawnTimer = 0.0f;
        }
        activeObjectDataList_.push_back(type);
        excludingAreaFromStartTimer_ = _excludeDuration;
    }
}

// Brings the entities back to their pools, then puts the runtime spawn values and the start
// exclusion timer back to their starting state. The list of kinds is kept from Setup.
void SpawnController::Reset() {
    ClearAllEntities();
    for (const ObjectType type : activeObjectDataList_) {
        // Looked up again by kind, because the asset may no longer hold a record that existed when
        // the list was filled.
        ObjectData* record = MutableRecordOf(type);
        if (record == nullptr)
            continue;
        record->DefaultObjectInfoData.SpawnTimer = 0.0f;
        record->DefaultObjectInfoData.SpawnRate = 0.0f;
        // Level entries are reset just for kinds that spawn by level; for the others the default
        // entry is enough.
        if (record->ObjectSpawnLevelType != ObjectSpawnLevelType::Level)
            continue;
        for (auto& [level, info] : record->LevelObjectInfoDataDictionary) {
            info.SpawnTimer = 0.0f;
            info.SpawnRate = 0.0f;
        }
    }
    excludingAreaFromStartTimer_ = _excludeDuration;
}

// Null until Setup has created the container.
engine::Transform* SpawnController::ObjectIndicatorContainer() const {
    return objectIndicatorContainer_ ? &objectIndicatorContainer_->transform() : nullptr;
}

// ---------------------------------------------------------------- entities

engine::GameObject* SpawnController::SpawnEntityWithoutInitialize(EntityType type,
                                                                  const AreaSpawnPointData& point,
                                                                  float spawnRangePercentage) {
    PoolController* pools = PoolController::Instance();
    engine::GameObject* copy = type == EntityType::Any || !pools ? nullptr : pools->GetPooledEntity(type);
    if (!copy) {
        Debug::Log("Entity game object is null <" + std::string(engine::EnumName(type)) + ">!");
        return nullptr;
    }
    // The copy is moved before it is activated, so code that runs on activation already sees the
    // final position.
    copy->transform().SetPosition(GetSpawnPosition(point, spawnRangePercentage));
    copy->SetActive(true);
    return copy;
}

engine::GameObject* SpawnController::SpawnEntity(EntityType type, engine::Vector3 position) {
    engine::GameObject* copy = TakeEntity(type);
    if (!copy)
        return nullptr;
    copy->transform().SetPosition(position);
    copy->SetActive(true);
    // Runs last, so the behaviour gets its target once the copy is placed and active.
    SetUpEntityTarget(*copy, type);
    return copy;
}

engine::GameObject* SpawnController::SpawnEntity(EntityType type, engine::Transform* parent,
                                                 engine::Vector3 position, SpawnPositionType positionType) {
    engine::GameObject* copy = TakeEntity(type);
    if (!copy)
        return nullptr;
    Place(*copy, parent, position, positionType);
    copy->SetActive(true);
    SetUpEntityTarget(*copy, type);
    return copy;
}

// Any names no single pool, so it gives null, as does a missing pool controller. Callers test for
// null and spawn nothing.
engine::GameObject* SpawnController::TakeEntity(EntityType type) const {
    PoolController* pools = PoolController::Instance();
    return type == EntityType::Any || !pools ? nullptr : pools->GetPooledEntity(type);
}

void SpawnController::SetUpEntityTarget(engine::GameObject& copy, EntityType type) const {
    // The behaviour stores its spawn point as a plain number. It is cast to SpawnPointType and
    // mapped to the editor type that GetSpawnPosition searches by.
    SetUpTarget(copy, type, [this](int spawnPoint) {
        return GetSpawnPosition(
            SpawnPointTypeToEditorSpawnPointType(static_cast<SpawnPointType>(spawnPoint)));
    });
}

void SpawnController::SetUpObjectTarget(engine::GameObject& copy, ObjectType type) const {
    // Does the same for objects, but looks the number up among the object spawn points, which are
    // a separate list.
    SetUpTarget(copy, type, [this](int spawnPoint) {
        return GetObjectSpawnPosition(
            ObjectSpawnPointTypeToEditorObjectSpawnPointType(static_cast<ObjectSpawnPointType>(spawnPoint)));
    });
}

// Uses the caller's destination in place of the target stored in the copy's behaviour. With a null
// destination the copy is still spawned, but its behaviour is not set up.
void SpawnController::SpawnEntityWithTransform(EntityType type, engine::Vector3 position,
                                               engine::Transform* destination) {
    engine::GameObject* copy = TakeEntity(type);
    if (!copy)
        return;
    copy->transform().SetPosition(position);
    copy->SetActive(true);
    auto* behaviour = copy->GetComponent<SpawnedEntityBehaviour>();
    if (behaviour && destination)
        behaviour->Setup(type, *destination);
}

// The same with a fixed point, which needs no null check.
void SpawnController::SpawnEntityWithDestination(EntityType type, engine::Vector3 position,
                                                 engine::Vector3 destination) {
    engine::GameObject* copy = TakeEntity(type);
    if (!copy)
        return;
    copy->transform().SetPosition(position);
    copy->SetActive(true);
    if (auto* behaviour = copy->GetComponent<SpawnedEntityBehaviour>())
        behaviour->Setup(type, destination);
}

// What the entity leaves behind is spawned first, while the entity still stands at the position
// being read; returning it to the pool comes last.
void SpawnController::DespawnEntity(EntityType type, engine::GameObject& entity) {
    if (const auto* behaviour = entity.GetComponent<SpawnedEntityBehaviour>())
        SpawnAfterDespawnOf(behaviour->GetSpawnAfterDespawn(), entity.transform().Position());
    // A pooled copy exists only while its pools do; they are gone only while the scene ends.
    if (PoolController* pools = PoolController::Instance())
        pools->ReturnPooledEntity(type, entity);
}

// Scatters up to Amount objects around the position. Each one goes through the cap and the
// probability draw, so fewer may appear than asked for.
void SpawnController::SpawnAfterDespawnOf(const SpawnAfterDespawn& settings, engine::Vector3 position) {
    if (!settings.SpawnObjectAfterDespawn)
        return;
    // Around where the despawned thing stood: what it leaves behind appears where it was.
    const int maxAmount = GetObjectMaxCount(settings.ObjectType);
    for (int i = 0; i < settings.Amount; ++i) {
        // Radius is drawn between x and y of RandomSpawnRadius, and direction is a point in the
        // unit circle, not a unit vector. Radius is thus the greatest distance: radius 2 with
        // direction (0.5, 0) moves the object by 1.
        const float radius =
            engine::Random::Range(settings.RandomSpawnRadius.x, settings.RandomSpawnRadius.y);
        const engine::Vector2 direction = engine::Random::InsideUnitCircle();
        SpawnObject(
            settings.ObjectType,
            engine::Vector3{position.x + radius * direction.x, position.y + radius * direction.y, position.z},
            maxAmount, true);
    }
}

// The pools take their copies back first and the world drops its inactive entries second. The
// other way round, the returned copies would still be listed as in play.
void SpawnController::ClearAllEntities() {
    if (PoolController* pools = RequireInstance<PoolController>("returning every pooled entity"))
        pools->ReturnAllPooledEntities();
    // Held kinds (excluded from return-all) are still out in the world; keep their entries so
    // that the counts stay true. Without a world controller there are no entries to keep.
    if (WorldController* world = WorldController::Instance())
        world->DropInactiveEntitiesFromWorld();
}

// ---------------------------------------------------------------- objects

const ObjectData* SpawnController::RecordOf(ObjectType type) const {
    return MutableRecordOf(type);
}

// A const method can give out a mutable record because the record belongs to the asset and not to
// this controller. A kind without a record gives null.
ObjectData* SpawnController::MutableRecordOf(ObjectType type) const {
    auto& records = ObjectAsset::Instance().ObjectDictionary;
    const auto found = records.find(type);
    return found == records.end() ? nullptr : &found->second;
}

// Spawns at a room's spawn point with no cap and no probability draw, unlike the forms that take a
// position.
engine::GameObject* SpawnController::SpawnObject(ObjectType type, const AreaSpawnPointData& point) {
    if (type == ObjectType::Any)
        return nullptr;
    // The record may name a different kind as its pool, so the copy can come from another pool
    // than the one for the requested type.
    ObjectType poolKind = type;
    if (const ObjectData* record = RecordOf(type))
        poolKind = record->ObjectType;
    else
        Debug::LogWarning("No object spawn record for " + std::string(engine::EnumName(type)) +
                          "; taking its own pool");
    PoolController* pools = PoolController::Instance();
    engine::GameObject* copy =
        poolKind == ObjectType::Any || !pools ? nullptr : pools->GetPooledObject(poolKind);
    if (!copy)
        return nullptr;
    copy->transform().SetPosition(GetSpawnPosition(point));
    copy->SetActive(true);
    return copy;
}

engine::GameObject* SpawnController::TakeObjectWithinCap(ObjectType type, int maxAmount,
                                                         bool shouldAffectProbability) const {
    // The cap is checked before a copy is taken, so a full world costs no pool traffic. A count
    // equal to maxAmount already refuses: with a cap of 5, the sixth spawn gives null. Without a
    // world controller there is no count and the cap is not applied.
    const WorldController* world = WorldController::Instance();
    if (world && world->GetActiveObjectCount(type) >= maxAmount)
        return nullptr;
    PoolController* pools = PoolController::Instance();
    if (type == ObjectType::Any || !pools)
        return nullptr;
    // The copy has to be taken before the probability draw because the probability is read from
    // its own behaviour.
    engine::GameObject* copy = pools->GetPooledObject(type);
    const auto* behaviour = copy ? copy->GetComponent<SpawnedObjectBehaviour>() : nullptr;
    // A copy without the behaviour skips the draw and is kept. A null copy also falls through and
    // is returned as null.
    if (shouldAffectProbability && behaviour &&
        !RandomExtension::WeightedBool(behaviour->ProbabilityToSpawnAnObject())) {
        pools->ReturnPooledObject(type, *copy);
        return nullptr;
    }
    return copy;
}

// Uses the cap from the kind's own spawn record; the next form lets the caller set it.
engine::GameObject* SpawnController::SpawnObject(ObjectType type, engine::Vector3 position,
                                                 bool shouldAffectProbability) {
    return SpawnObject(type, position, GetObjectMaxCount(type), shouldAffectProbability);
}

engine::GameObject* SpawnController::SpawnObject(ObjectType type, engine::Vector3 position, int maxAmount,
                                                 bool shouldAffectProbability) {
    engine::GameObject* copy = TakeObjectWithinCap(type, maxAmount, shouldAffectProbability);
    if (!copy)
        return nullptr;
    copy->transform().SetPosition(position);
    copy->SetActive(true);
    SetUpObjectTarget(*copy, type);
    return copy;
}

engine::GameObject* SpawnController::SpawnObject(ObjectType type, engine::Transform* parent,
                                                 engine::Vector3 position, SpawnPositionType positionType,
                                                 bool shouldAffectProbability) {
    return SpawnObject(type, GetObjectMaxCount(type), parent, position, positionType,
                       shouldAffectProbability);
}

// Here the caller sets the cap, and position is read as local to the parent or as a world
// position, depending on positionType.
engine::GameObject* SpawnController::SpawnObject(ObjectType type, int maxAmount, engine::Transform* parent,
                                                 engine::Vector3 position, SpawnPositionType positionType,
                                                 bool shouldAffectProbability) {
    engine::GameObject* copy = TakeObjectWithinCap(type, maxAmount, shouldAffectProbability);
    if (!copy)
        return nullptr;
    Place(*copy, parent, position, positionType);
    copy->SetActive(true);
    return copy;
}

// Follows the same order as DespawnEntity: leftovers first, then the return to the pool.
void SpawnController::DespawnObject(ObjectType type, engine::GameObject& object) {
    if (const auto* behaviour = object.GetComponent<SpawnedObjectBehaviour>())
        SpawnAfterDespawnOf(behaviour->GetSpawnAfterDespawn(), object.transform().Position());
    // A pooled copy exists only while its pools do; they are gone only while the scene ends.
    if (PoolController* pools = PoolController::Instance())
        pools->ReturnPooledObject(type, object);
}

// As with entities, the copies go back to the pools before the world's entries are dropped.
void SpawnController::ClearAllObjects() {
    if (PoolController* pools = RequireInstance<PoolController>("returning every pooled object"))
        pools->ReturnAllPooledObjects();
    // Without a world controller there are no entries to drop.
    if (WorldController* world = WorldController::Instance())
        world->DropInactiveObjectsFromWorld();
}

int SpawnController::GetObjectMaxCount(ObjectType type) const {
    const ObjectData* record = RecordOf(type);
    // A cap of 0 refuses every capped spawn while a world controller exists, since no count is
    // below 0.
    if (!record) {
        Debug::LogError("No object spawn record for " + std::string(engine::EnumName(type)) +
                        "; its capped spawns make nothing");
        return 0;
    }
    switch (record->ObjectSpawnLevelType) {
        case ObjectSpawnLevelType::Default:
            return record->DefaultObjectInfoData.MaxAmount;
        case ObjectSpawnLevelType::Level:
            // Looks for the entry of level 0 and falls back to the default amount. Stopping at the
            // first positive level relies on the keys coming in ascending order. Keys -1, 0, 3
            // give the entry for 0; keys 1, 2 give the default.
            for (const auto& [level, info] : record->LevelObjectInfoDataDictionary) {
                if (level < 0)
                    continue;
                if (level > 0)
                    break;
                return info.MaxAmount;
            }
            return record->DefaultObjectInfoData.MaxAmount;
    }
    return 0;
}

// Answers whether a kind belongs on the panel now showing. Panels other than Game and Tutorial, or
// no UI controller, give false.
bool SpawnController::CanSpawnObjectInCurrentUI(const ObjectData& data) const {
    // ObjectSpawnUI is a set of bit flags, so one record can be allowed on several panels.
    const auto shownOn = [&data](SpawnTypes::ObjectSpawnUI panel) {
        return (static_cast<int>(data.ObjectSpawnUI) & static_cast<int>(panel)) != 0;
    };
    const UIController* panels = UIController::Instance();
    if (!panels)
        return false;
    switch (panels->ActiveUI()) {
        case UITypes::UIType::Game:
            return shownOn(SpawnTypes::ObjectSpawnUI::Game);
        case UITypes::UIType::Tutorial: {
            if (!shownOn(SpawnTypes::ObjectSpawnUI::Tutorial))
                return false;
            // An empty page list means no restriction, so the kind is allowed on every tutorial
            // page.
            if (data.TutorialPageList.empty())
                return true;
            const UITutorial* help = panels->GetUITutorial();
            // The list counts pages from 1 and the panel from 0, so index 2 is looked up as page
            // 3. Without a tutorial panel the page is 0.
            const int page = help ? help->CurrentTutorialPageIndex() + 1 : 0;
            return std::find(data.TutorialPageList.begin(), data.TutorialPageList.end(), page) !=
                   data.TutorialPageList.end();
        }
        default:
            return false;
    }
}

void SpawnController::SpawnBaseObjects() {
    // Timed base spawning has no rule yet: the records are walked and nothing spawns.
    for (const ObjectType type : activeObjectDataList_) {
        const ObjectData* record = RecordOf(type);
        if (record == nullptr || !CanSpawnObjectInCurrentUI(*record))
            continue;
    }
}

// ---------------------------------------------------------------- positions

engine::Vector3 SpawnController::GetSpawnPosition(EditorSpawnPointType type) const {
    // The first entry of the type is used and later duplicates are ignored. When none matches, the
    // result is the origin, with nothing logged.
    for (const SpawnPointData& point : _spawnPointDataList) {
        if (SpawnPointTypeToEditorSpawnPointType(point._spawnPointType) != type)
            continue;
        return SpawnPlacement::AroundSpawnPoint(PositionOf(point._spawnPointTransform),
                                                point.SpawnpointRadiusRange, point._allowOverlap,
                                                FreeOf(point._avoidingLayer, point._avoidingRadius));
    }
    return {0.0f, 0.0f, 0.0f};
}

// Works like the entity form, but on the object spawn points and their own radius range.
engine::Vector3 SpawnController::GetObjectSpawnPosition(EditorObjectSpawnPointType type) const {
    for (const ObjectSpawnPointData& point : _objectSpawnPointDataList) {
        if (ObjectSpawnPointTypeToEditorObjectSpawnPointType(point._objectSpawnPointType) != type)
            continue;
        return SpawnPlacement::AroundSpawnPoint(PositionOf(point._objectSpawnPointTransform),
                                                point.ObjectSpawnPointRadiusRange, point._allowOverlap,
                                                FreeOf(point._avoidingLayer, point._avoidingRadius));
    }
    return {0.0f, 0.0f, 0.0f};
}

// This form takes the distance range from the point record; the overload below takes the caller's
// percentage in its place.
engine::Vector3 SpawnController::GetSpawnPosition(const AreaSpawnPointData& point) const {
    return SpawnPlacement::AroundRoomPointForObject(PositionOf(point._spawnPointTransform),
                                                    point.SpawnpointRadiusRange, point._allowOverlap,
                                                    FreeOf(point._avoidingLayer, point._avoidingRadius));
}

engine::Vector3 SpawnController::GetSpawnPosition(const AreaSpawnPointData& point,
                                                  float customRangePercentage) const {
    return SpawnPlacement::AroundRoomPointForEntity(PositionOf(point._spawnPointTransform),
                                                    customRangePercentage, point._allowOverlap,
                                                    FreeOf(point._avoidingLayer, point._avoidingRadius));
}

// Moves a point off the area around the start while the feature is on and the timer is above zero.
// Setup and Reset load that timer from _excludeDuration.
engine::Vector3 SpawnController::PushOutOfStartExclusion(engine::Vector3 position) const {
    if (!_useExcludingAreaFromStart || excludingAreaFromStartTimer_ <= 0.0f)
        return position;
    const float hw = _excludingAreaFromStartWidth / 2.0f;
    const float hh = _excludingAreaFromStartHeight / 2.0f;
    const engine::Vector2 origin = _excludingAreaFromStartOrigin;
    // Each axis is tested by itself, and a hit is moved to one of the two edges at random. With
    // origin x 0 and width 4, x 0.5 becomes 2 or -2. The comparison is strict, so a point already
    // on an edge stays.
    if (origin.x - hw < position.x && position.x < origin.x + hw)
        position.x = engine::Random::Value() < 0.5f ? origin.x + hw : origin.x - hw;
    if (origin.y - hh < position.y && position.y < origin.y + hh)
        position.y = engine::Random::Value() < 0.5f ? origin.y + hh : origin.y - hh;
    return position;
}

// Draws from one of the entity areas of the given shape, then applies the start exclusion to the
// result.
engine::Vector3 SpawnController::GetSpawnPositionFromArea(SpawnPointAreaType area) const {
    engine::Vector3 position{0.0f, 0.0f, 0.0f};
    switch (area) {
        case SpawnPointAreaType::Circle:
            position = DrawInOneOf(_spawnPointAreaCircleList, kOverlapText);
            break;
        case SpawnPointAreaType::Rectangle:
            position = DrawInOneOf(_spawnPointAreaRectangleList, kOverlapText);
            break;
        case SpawnPointAreaType::Bounds:
            position = DrawInOneOf(_spawnPointAreaBoundsList, kOverlapText);
            break;
    }
    return PushOutOfStartExclusion(position);
}

// Object areas have lists of their own, and the start exclusion is not applied to them.
engine::Vector3 SpawnController::GetObjectSpawnPositionFromArea(ObjectSpawnPointAreaType area) const {
    switch (area) {
        case ObjectSpawnPointAreaType::Circle:
            return DrawInOneOf(_objectSpawnPointAreaCircleList, kOverlapText);
        case ObjectSpawnPointAreaType::Rectangle:
            return DrawInOneOf(_objectSpawnPointAreaRectangleList, kOverlapText);
        case ObjectSpawnPointAreaType::Bounds:
            return DrawInOneOf(_objectSpawnPointAreaBoundsList, kRingOverlapText);
    }
    return {0.0f, 0.0f, 0.0f};
}

// The point tested against the excluded shape is the final one, after any push out of the start
// area.
engine::Vector3 SpawnController::GetSpawnPositionFromAreaWithExclusion(SpawnPointAreaType area,
                                                                       SpawnPointAreaType excluded) const {
    return DrawWithExclusion(
        area, excluded, [this](SpawnPointAreaType kind) { return GetSpawnPositionFromArea(kind); },
        [this](SpawnPointAreaType kind, engine::Vector3 p) { return IsPositionInsideArea(kind, p); });
}

engine::Vector3 SpawnController::GetObjectSpawnPositionFromAreaWithExclusion(
    ObjectSpawnPointAreaType area, ObjectSpawnPointAreaType excluded) const {
    return DrawWithExclusion(
        area, excluded,
        [this](ObjectSpawnPointAreaType kind) { return GetObjectSpawnPositionFromArea(kind); },
        [this](ObjectSpawnPointAreaType kind, engine::Vector3 p) { return IsPositionInsideArea(kind, p); });
}

// Tests against the entity areas; the overload below does the same for the object areas. The two
// enum types decide which lists are read.
bool SpawnController::IsPositionInsideArea(SpawnPointAreaType area, engine::Vector3 position) const {
    switch (area) {
        case SpawnPointAreaType::Circle:
            return InsideEvery(_spawnPointAreaCircleList, position);
        case SpawnPointAreaType::Rectangle:
            return InsideEvery(_spawnPointAreaRectangleList, position);
        case SpawnPointAreaType::Bounds:
            return InsideEvery(_spawnPointAreaBoundsList, position);
    }
    return false;
}

bool SpawnController::IsPositionInsideArea(ObjectSpawnPointAreaType area, engine::Vector3 position) const {
    switch (area) {
        case ObjectSpawnPointAreaType::Circle:
            return InsideEvery(_objectSpawnPointAreaCircleList, position);
        case ObjectSpawnPointAreaType::Rectangle:
            return InsideEvery(_objectSpawnPointAreaRectangleList, position);
        case ObjectSpawnPointAreaType::Bounds:
            return InsideEvery(_objectSpawnPointAreaBoundsList, position);
    }
    return false;
}

// With several entries of the type the last one wins, and its transform may be null. No match also
// gives null.
engine::Transform* SpawnController::GetSpawnPointTransform(EditorSpawnPointType type) const {
    engine::Transform* found = nullptr;
    for (const SpawnPointData& point : _spawnPointDataList) {
        if (SpawnPointTypeToEditorSpawnPointType(point._spawnPointType) == type)
            found = point._spawnPointTransform.Get();
    }
    return found;
}

// A missing point gives (0, 0), which looks the same as a point placed at the origin. Callers that
// need to tell them apart can use GetSpawnPointTransform.
engine::Vector2 SpawnController::GetSpawnPointVector(SpawnPointType type) const {
    engine::Transform* found = GetSpawnPointTransform(SpawnPointTypeToEditorSpawnPointType(type));
    if (!found)
        return {0.0f, 0.0f};
    const engine::Vector3 position = found->Position();
    return {position.x, position.y};
}

// Moves the scene transform itself, so later draws around this spawn point use the new place. Does
// nothing when the type has no transform.
void SpawnController::MoveSpawnPointPosition(SpawnPointType type, engine::Vector3 position) {
    if (engine::Transform* found = GetSpawnPointTransform(SpawnPointTypeToEditorSpawnPointType(type)))
        found->SetPosition(position);
}
