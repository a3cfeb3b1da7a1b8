/*
 * Keeps the doorway's colliders in step with the lock and door state of a gate. The lock and the
 * door are separate: a lock blocks the doorway at once, while an unlock leaves it blocked until
 * OpenDoor runs. The method table exposes the calls by name.
 */
#include "world/GateView.h"

#include "engine/core/MethodTable.h"
#include "foundation/save/SaveGameController.h"

HOPLIN_REGISTER_COMPONENT(GateView);

HOPLIN_METHODS(GateView) {
    m.Add("LockGate", &GateView::LockGate);
    m.Add("ResetGate", &GateView::ResetGate);
    m.Add("InitializeGate", &GateView::InitializeGate);
    m.Add("SetGate", &GateView::SetGate);
    m.Add("OpenDoor", &GateView::OpenDoor);
    m.Add("CloseDoor", &GateView::CloseDoor);
}

void GateView::SetDoorwayBlocked(bool blocked) {
    // Either collider may be unset. The two are always switched to opposite states.
    if (_unwalkableCollider)
        _unwalkableCollider->SetEnabled(blocked);
    if (_visibilityCollider)
        _visibilityCollider->SetEnabled(!blocked);
}

void GateView::LockGate() {
    // Once unlocked, a gate without _enableRelocked ignores further locks until ResetGate clears
    // gateUnlockedOnce_.
    if (!_enableRelocked && gateUnlockedOnce_)
        return;
    SetDoorwayBlocked(true);
    gateLocked_ = true;
}

void GateView::UnlockGate(bool /*enableZoom*/, bool force) {
    // With force, an already unlocked gate still gets gateUnlockedOnce_ set.
    if (!gateLocked_ && !force)
        return;
    // The doorway itself opens through OpenDoor; unlocking only lifts the lock.
    gateLocked_ = false;
    gateUnlockedOnce_ = true;
}

void GateView::ResetGate() {
    SetDoorwayBlocked(true);
    doorOpen_ = false;
    gateUnlockedOnce_ = false;
}

void GateView::InitializeGate() {
    SaveGameController* save = SaveGameController::Instance();
    // A missing save controller or an unticked _unlockByRoomObjective counts as not met, so the
    // gate takes the lock path.
    const bool objectiveMet = save && _unlockByRoomObjective &&
                              save->SaveGameData().WorldData.GetRoomData(_originRoomType).RoomObjectiveMet;
    if (objectiveMet)
        UnlockGate(false, false);
    else
        LockGate();
}

void GateView::SetGate(bool locked) {
    if (locked)
        LockGate();
    else
        UnlockGate(false, false);
}

void GateView::OpenDoor() {
    if (gateLocked_)
        return;
    SetDoorwayBlocked(false);
    doorOpen_ = true;
}

void GateView::CloseDoor() {
    if (gateLocked_)
        return;
    SetDoorwayBlocked(true);
    doorOpen_ = false;
}
