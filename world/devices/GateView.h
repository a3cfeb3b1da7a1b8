#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/SceneEvent.h"
#include "engine/physics/Collider2D.h"
#include "world/data/GateTriggerTypes.h"
#include "world/data/RoomTypes.h"

// A gate between two rooms. Its room locks and unlocks it; while locked or closed the
// unwalkable collider blocks the doorway. Two trigger points on its sides tell it from which
// side the player comes; it then walks the player through the doorway and, when the player
// leaves the gate's own trigger area, sets the room the player now stands in.
class GateView : public engine::Component, public GateTriggerTypes {
    HOPLIN_COMPONENT(GateView)
public:
    using RoomType = RoomTypes::RoomType;

    // Editor-set fields.
    engine::Ref<engine::Collider2D> _visibilityCollider;
    engine::Ref<engine::Collider2D> _unwalkableCollider;
    // Parameter "Open" (bool).
    engine::Ref<engine::Animator> _doorAnimator;
    // Parameter "Locked" (bool).
    engine::Ref<engine::Animator> _gateAnimator;
    bool _unlockByRoomObjective = false;
    bool _enableRelocked = false;
    bool _RelockOnExit = false;
    RoomType _originRoomType = RoomType::Room0;
    engine::SceneEvent onEnterEvent;
    engine::SceneEvent onExitEvent;
    engine::TransformRef _originRoomGateEntranceTransform;
    RoomType _connectedRoomType = RoomType::Room1;
    engine::TransformRef _connectedRoomGateEntranceTransform;

    template <class V>
    void Fields(V& v) {
        v("_visibilityCollider", _visibilityCollider);
        v("_unwalkableCollider", _unwalkableCollider);
        v("_doorAnimator", _doorAnimator);
        v("_gateAnimator", _gateAnimator);
        v("_unlockByRoomObjective", _unlockByRoomObjective);
        v("_enableRelocked", _enableRelocked);
        v("_RelockOnExit", _RelockOnExit);
        v("_originRoomType", _originRoomType);
        v("onEnterEvent", onEnterEvent);
        v("onExitEvent", onExitEvent);
        v("_originRoomGateEntranceTransform", _originRoomGateEntranceTransform);
        v("_connectedRoomType", _connectedRoomType);
        v("_connectedRoomGateEntranceTransform", _connectedRoomGateEntranceTransform);
    }

    RoomType OriginRoom() const { return _originRoomType; }
    RoomType ConnectedRoom() const { return _connectedRoomType; }
    bool GateLocked() const { return gateLocked_; }
    bool DoorOpen() const { return doorOpen_; }
    bool GateUnlockedOnce() const { return gateUnlockedOnce_; }
    GateTriggerType PlayerEnterPoint() const { return playerEnterPoint_; }
    GateTriggerType PlayerExitPoint() const { return playerExitPoint_; }
    bool PlayerWithinGateArea() const { return playerWithinGateArea_; }

    void LockGate();
    // With enableZoom the camera shows the origin-side entrance and comes back.
    void UnlockGate(bool enableZoom, bool force);
    void ResetGate();
    void InitializeGate();
    void SetGate(bool locked);
    void OpenDoor();
    void CloseDoor();
    // Called by the trigger points when the player leaves them.
    void SetPlayerPoint(GateTriggerType point);

    // The gate's own trigger area.
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void SetDoorwayBlocked(bool blocked);
    void StartDoorwayWalk();
    void PlayerLeftGateArea();
    void SetRoomsBy(GateTriggerType decidingPoint);

    bool gateLocked_ = true;
    bool doorOpen_ = false;
    GateTriggerType playerEnterPoint_ = GateTriggerType::None;
    GateTriggerType playerExitPoint_ = GateTriggerType::None;
    bool playerWithinGateArea_ = false;
    bool gateUnlockedOnce_ = false;
};
