/*
 * Keeps a gate's lock and door state and works out from two trigger points which room the player
 * ends up in. Locking, resetting and closing block the doorway; OpenDoor clears it but does
 * nothing while the gate is locked, so unlocking has to come first. For a passage, the stay
 * callback marks the player as inside, the trigger points then report through SetPlayerPoint, and
 * leaving the gate's area settles the rooms and clears both points.
 */
#include "world/devices/GateView.h"

#include "devtools/logging/RequireInstance.h"
#include "engine/core/MethodTable.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Ease.h"
#include "foundation/save/SaveGameController.h"
#include "player/CameraController.h"
#include "player/PlayerController.h"

HOPLIN_REGISTER_COMPONENT(GateView);

HOPLIN_METHODS(GateView) {
    m.Add("LockGate", &GateView::LockGate);
    m.Add("ResetGate", &GateView::ResetGate);
    m.Add("InitializeGate", &GateView::InitializeGate);
    m.Add("SetGate", &GateView::SetGate);
    m.Add("OpenDoor", &GateView::OpenDoor);
    m.Add("CloseDoor", &GateView::CloseDoor);
}

namespace {

constexpr const char* kPlayerTag = "Player";
constexpr float kUnlockFocusSeconds = 1.5f;
constexpr float kUnlockReturnSeconds = 1.0f;

engine::Vector2 Flat(const engine::Transform* t) {
    if (!t)
        return {};
    const engine::Vector3 p = t->Position();
    return {p.x, p.y};
}

void SetBool(const engine::Ref<engine::Animator>& animator, const char* parameter, bool value) {
    if (engine::Animator* a = animator.Get())
        a->SetBool(parameter, value);
}

}  // namespace

// The two colliders swap roles: a blocked doorway has the unwalkable one on and the visibility one
// off, an open doorway the reverse. Either may be unset.
void GateView::SetDoorwayBlocked(bool blocked) {
    if (_unwalkableCollider)
        _unwalkableCollider->SetEnabled(blocked);
    if (_visibilityCollider)
        _visibilityCollider->SetEnabled(!blocked);
}

void GateView::LockGate() {
    // After the first unlock, a gate without _enableRelocked ignores this call until ResetGate
    // clears gateUnlockedOnce_.
    if (!_enableRelocked && gateUnlockedOnce_)
        return;
    SetDoorwayBlocked(true);
    SetBool(_gateAnimator, "Locked", true);
    gateLocked_ = true;
}

void GateView::UnlockGate(bool enableZoom, bool force) {
    // force runs the steps below even on an unlocked gate, which repeats the camera's visit if
    // enableZoom is set too.
    if (!gateLocked_ && !force)
        return;
    if (enableZoom) {
        if (CameraController* camera =
                RequireInstance<CameraController>("the camera's visit to an unlocked gate"))
            camera->StartCameraFocusAndReturn(_originRoomGateEntranceTransform.Get(),
                                              CameraController::CameraZoomTarget::WorldObject_Interacting,
                                              kUnlockFocusSeconds, kUnlockReturnSeconds, 0.0f, true, true,
                                              0.0f, engine::Ease::InOutSine);
    }
    // The doorway itself opens through OpenDoor; unlocking only lifts the lock.
    SetBool(_gateAnimator, "Locked", false);
    gateLocked_ = false;
    gateUnlockedOnce_ = true;
}

void GateView::ResetGate() {
    if (engine::Animator* door = _doorAnimator.Get())
        door->Rebind();
    SetDoorwayBlocked(true);
    doorOpen_ = false;
    gateUnlockedOnce_ = false;
}

void GateView::InitializeGate() {
    SaveGameController* save = SaveGameController::Instance();
    // The room data is read only when there is a save and the gate asks for the objective;
    // otherwise the gate is locked.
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
    // gateLocked_ starts true, so a new gate ignores this call until something unlocks it.
    if (gateLocked_)
        return;
    SetBool(_doorAnimator, "Open", true);
    SetDoorwayBlocked(false);
    doorOpen_ = true;
}

void GateView::CloseDoor() {
    if (gateLocked_)
        return;
    SetBool(_doorAnimator, "Open", false);
    SetDoorwayBlocked(true);
    doorOpen_ = false;
}

// --- Passing ----------------------------------------------------------------------------------

void GateView::OnTriggerStay2D(engine::Collider2D& other) {
    if (other.CompareTag(kPlayerTag))
        playerWithinGateArea_ = true;
}

void GateView::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.CompareTag(kPlayerTag))
        PlayerLeftGateArea();
}

// Two reports make one pass. Coming from the origin side, leaving the Origin trigger sets the
// enter point and fires onEnterEvent; leaving the ConnectPoint trigger sets the exit point. If the
// player turns back, the next report starts a new pass: enter becomes ConnectPoint, exit returns
// to None, and a following Origin report fills the exit again.
void GateView::SetPlayerPoint(GateTriggerType point) {
    if (!playerWithinGateArea_ || gateLocked_)
        return;
    if (playerEnterPoint_ == GateTriggerType::None) {
        playerEnterPoint_ = point;
        if (point == GateTriggerType::Origin)
            onEnterEvent.Invoke();
    } else if (playerExitPoint_ != GateTriggerType::None) {
        // Turned back and passing again.
        playerEnterPoint_ = point;
        playerExitPoint_ = GateTriggerType::None;
    } else {
        playerExitPoint_ = point;
        if (PlayerController* player = RequireInstance<PlayerController>("ending the doorway walk"))
            player->CancelOverrideMovement();
    }
    StartDoorwayWalk();
}

void GateView::StartDoorwayWalk() {
    PlayerController* player = PlayerController::Instance();
    if (!player)
        return;
    // The walk heads for the far side: entering at ConnectPoint leads to the origin entrance, and
    // the reverse. Full auto is tested first, so it wins if both modes are on.
    if (player->EnableAutoDoorway()) {
        if (playerEnterPoint_ == GateTriggerType::ConnectPoint)
            player->OverrideMovement(_originRoomGateEntranceTransform.Get());
        else if (playerEnterPoint_ == GateTriggerType::Origin)
            player->OverrideMovement(_connectedRoomGateEntranceTransform.Get());
    } else if (player->EnableHalfAutoDoorway()) {
        player->SetDoorway(Flat(_originRoomGateEntranceTransform.Get()),
                           Flat(_connectedRoomGateEntranceTransform.Get()));
    }
}

void GateView::PlayerLeftGateArea() {
    playerWithinGateArea_ = false;
    // Must be read before the points are cleared below. LockGate still applies its own test, so a
    // gate unlocked once relocks here only if _enableRelocked is set too.
    if (_RelockOnExit && playerExitPoint_ == GateTriggerType::ConnectPoint)
        LockGate();
    if (playerExitPoint_ != GateTriggerType::None) {
        onExitEvent.Invoke();
        if (playerExitPoint_ != playerEnterPoint_)
            SetRoomsBy(playerExitPoint_);
    } else {
        // Just one trigger was passed, so it decides: Origin alone puts the player in the origin
        // room. With no report at all the point is None and SetRoomsBy returns.
        SetRoomsBy(playerEnterPoint_);
    }
    playerEnterPoint_ = GateTriggerType::None;
    playerExitPoint_ = GateTriggerType::None;
    PlayerController* player = PlayerController::Instance();
    if (player && player->EnableHalfAutoDoorway())
        player->CancelOverrideMovement();
}

void GateView::SetRoomsBy(GateTriggerType decidingPoint) {
    PlayerController* player = PlayerController::Instance();
    if (!player || decidingPoint == GateTriggerType::None)
        return;
    const bool connected = decidingPoint == GateTriggerType::ConnectPoint;
    player->SetCurrentRoomType(connected ? _connectedRoomType : _originRoomType);
    player->SetPreviousRoomType(connected ? _originRoomType : _connectedRoomType);
}
