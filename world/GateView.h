#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/SceneEvent.h"
#include "engine/physics/Collider2D.h"
#include "world/RoomTypes.h"

// A gate between two rooms. Its room locks and unlocks it; while locked or closed the
// unwalkable collider blocks the doorway. Walking the player through and the door and lock
// animations come with the player.
class GateView : public engine::Component {
    HOPLIN_COMPONENT(GateView)
public:
    using RoomType = RoomTypes::RoomType;

    // Editor-set fields.
    engine::Ref<engine::Collider2D> _visibilityCollider;
    engine::Ref<engine::Collider2D> _unwalkableCollider;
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

    void LockGate();
    // The camera focus on the entrance comes with the camera rig; enableZoom only logs today.
    void UnlockGate(bool enableZoom, bool force);
    void ResetGate();
    void InitializeGate();
    void SetGate(bool locked);
    void OpenDoor();
    void CloseDoor();

private:
    void SetDoorwayBlocked(bool blocked);

    bool gateLocked_ = true;
    bool doorOpen_ = false;
    bool gateUnlockedOnce_ = false;
};
