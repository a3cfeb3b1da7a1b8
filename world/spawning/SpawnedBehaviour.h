#pragma once

#include <optional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/EnumNames.h"
#include "world/WorldController.h"

namespace engine {
class Transform;
}

// The kinds of target a spawned behaviour is given, as its settings asset names them (stored
// numbers, shared by the objects' and the enemies' settings).
struct SpawnTargetTypes {
    enum class TargetPositionType : int {
        Player = 0,
        Transform = 1,
        SpawnPoint = 2,
        Position = 3,
    };
    HOPLIN_NESTED_ENUM(TargetPositionType, Player, Transform, SpawnPoint, Position)

    enum class PatrolType : int {
        WorldPosition = 0,
        LocalPosition = 1,
    };
    HOPLIN_NESTED_ENUM(PatrolType, WorldPosition, LocalPosition)

    enum class WaypointType : int {
        Transform = 0,
        Vector2 = 1,
    };
    HOPLIN_NESTED_ENUM(WaypointType, Transform, Vector2)
};

// Where a spawned behaviour's settings say it heads once it is placed.
struct SpawnTarget : SpawnTargetTypes {
    struct Waypoint {
        engine::Transform* WaypointTransform = nullptr;
        engine::Vector2 WaypointVector2{0.0f, 0.0f};
    };

    SpawnTargetTypes::TargetPositionType TargetPositionType = SpawnTargetTypes::TargetPositionType::Player;
    // For a Transform target.
    engine::Transform* TargetTransform = nullptr;
    // For a SpawnPoint target: the stored number of the spawner's own spawn point (entity spawn
    // points for enemies, object spawn points for objects).
    int SpawnPointType = 0;
    // For a Position target: which waypoint list, and how a world waypoint gives its point.
    SpawnTargetTypes::PatrolType Patrol = SpawnTargetTypes::PatrolType::WorldPosition;
    SpawnTargetTypes::WaypointType PointType = SpawnTargetTypes::WaypointType::Transform;
    // The lists' first entries; none for an empty list.
    std::optional<Waypoint> FirstWorldWaypoint;
    std::optional<Waypoint> FirstLocalWaypoint;
};

// What a spawned behaviour leaves behind when it is despawned.
struct SpawnAfterDespawn {
    bool SpawnObjectAfterDespawn = false;
    int Amount = 0;
    // The distance range (min, max) from where the despawned thing stood.
    engine::Vector2 RandomSpawnRadius{0.0f, 0.0f};
    WorldController::ObjectType ObjectType = WorldController::ObjectType::Any;
};

// The part of a spawned thing's movement behaviour that the spawn controller works with: the
// objects' behaviour implements it over object kinds and the enemies' movement driver over
// entity kinds, so that the spawner aims, filters and despawns both alike. The spawner finds it
// among the copy's components.
template <class Kind>
class SpawnedBehaviour {
public:
    virtual ~SpawnedBehaviour() = default;

    virtual SpawnTarget GetSpawnTarget() const = 0;
    virtual SpawnAfterDespawn GetSpawnAfterDespawn() const = 0;
    // The chance (0..1) that a spawn which asks for it goes ahead.
    virtual float ProbabilityToSpawnAnObject() const { return 1.0f; }

    // Follow a target that may move.
    virtual void Setup(Kind kind, engine::Transform& target) = 0;
    // Head for a fixed point, with the player as the default target.
    virtual void Setup(Kind kind, engine::Vector3 target) = 0;
};

using SpawnedEntityBehaviour = SpawnedBehaviour<WorldController::EntityType>;
using SpawnedObjectBehaviour = SpawnedBehaviour<WorldController::ObjectType>;
