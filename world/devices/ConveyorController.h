/*
 * Declares the belt component: scene-set fields choose the route, the item set and the way items
 * are replaced, while the private members hold what Start derives and what each physics step
 * changes. The two item lists are the central state, and the read-only accessors expose them
 * together with the timer and direction.
 */
#pragma once

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider2D.h"
#include "world/data/RoomTypes.h"

class ConveyorObjectView;

// A conveyor belt: decorative items ride from the spawn point to the despawn point and are
// recycled there, and the player standing on the belt is pushed along it. The belt moves only
// while the player is in one of its rooms.
class ConveyorController : public engine::Component {
    HOPLIN_COMPONENT(ConveyorController)
public:
    using RoomType = RoomTypes::RoomType;

    // Editor-set fields.
    std::vector<engine::Ref<ConveyorObjectView>> _conveyorObjectType;
    engine::TransformRef _spawnPointTransform;
    // Read again at each step to test for the end, while the direction is fixed in Start; moving a
    // point later does not turn the belt.
    engine::TransformRef _despawnPointTransform;
    // Seconds.
    engine::Vector2 _spawnIntervalRangeVector2{0.1f, 1.0f};
    // Half extents of a box around the spawn point, not a circle: x = 0.5 allows offsets from -0.5
    // to 0.5.
    engine::Vector2 _spawnMaxRadiusVector2;
    // World units per second.
    float _conveyorSpeed = 0.0f;
    // Besides the starting places, this selects how items are replaced for the whole run.
    bool _initialAllObjectWithEvenSpace = false;
    bool _initialAllObjectAtSpawnPoint = false;
    bool _enableObjectRotation = false;
    bool _enableInteractWithEntity = false;
    // The belt needs at least one entry here to move.
    std::vector<RoomType> _activeRooms;

    template <class V>
    void Fields(V& v) {
        v("_conveyorObjectType", _conveyorObjectType);
        v("_spawnPointTransform", _spawnPointTransform);
        v("_despawnPointTransform", _despawnPointTransform);
        v("_spawnIntervalRangeVector2", _spawnIntervalRangeVector2);
        v("_spawnMaxRadiusVector2", _spawnMaxRadiusVector2);
        v("_conveyorSpeed", _conveyorSpeed);
        v("_initialAllObjectWithEvenSpace", _initialAllObjectWithEvenSpace);
        v("_initialAllObjectAtSpawnPoint", _initialAllObjectAtSpawnPoint);
        v("_enableObjectRotation", _enableObjectRotation);
        v("_enableInteractWithEntity", _enableInteractWithEntity);
        v("_activeRooms", _activeRooms);
    }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    // Meant for the scene; the belt runs whatever the flag says.
    void Activate() { _active = true; }
    void Deactivate() { _active = false; }
    float GetNextSpawnDelay() const;

    bool Active() const { return _active; }
    engine::Vector3 Direction() const { return _directionVector3; }
    // Stays zero unless even-space mode is on and the item list has entries.
    float SpaceBetween() const { return _spaceBetween; }
    float SpawnTimer() const { return _spawnTimer; }
    const std::vector<engine::Ref<ConveyorObjectView>>& ActiveObjects() const { return _activeObjectList; }
    const std::vector<engine::Ref<ConveyorObjectView>>& WaitingObjects() const { return _inActiveObjectList; }

private:
    bool RunsInPlayersRoom() const;
    void SpawnObject();
    void DespawnObject(ConveyorObjectView& item);
    void MoveObjects(float seconds);
    bool PassedTheEnd(const ConveyorObjectView& item) const;
    void Tilt(ConveyorObjectView& item) const;
    void PushPlayer(engine::Vector2 push);
    static bool IsPlayer(const engine::Collider2D& other);

    bool _active = false;
    // Empty when the object has no box collider; the player is then not pushed.
    engine::Ref<engine::BoxCollider2D> _currentCollider;
    float _spawnTimer = 0.0f;
    // Drawn anew after every timer spawn, so the intervals vary.
    float _nextSpawnDuration = 0.0f;
    engine::Vector3 _directionVector3;
    float _spaceBetween = 0.0f;
    // An item is moved from one list to the other when it despawns or respawns. Either list can
    // hold references to destroyed items until the next move or spawn drops them.
    std::vector<engine::Ref<ConveyorObjectView>> _activeObjectList;
    std::vector<engine::Ref<ConveyorObjectView>> _inActiveObjectList;
    // True while the last push handed to the player was not zero.
    bool _pushingPlayer = false;
};
