/*
 * Runs one room's scene logic: start-up, reset, spawn point lookup, objectives and gates. Start
 * builds the packs, replays objectives the save has as met, and sets roomDataLoaded_ at its end;
 * until then CheckRoomConditionGoal fires its events but opens no gate and writes no save. The
 * objective methods change a count and then run that check, which opens the front gate and records
 * the room once all objectives are met. Device and gate lists can hold empty references, so the
 * loops test an entry before they use it.
 */
#include "world/rooms/RoomView.h"

#include <algorithm>
#include <string>

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "entities/EnemyPackView.h"
#include "foundation/save/SaveGameController.h"
#include "world/data/RoomRecordFlags.h"
#include "world/devices/GateView.h"
#include "world/devices/PullObjectView.h"
#include "world/devices/RepairObjectView.h"
#include "world/devices/SwitchView.h"
#include "world/rooms/RoomController.h"
#include "world/spawning/RewardPackView.h"
#include "world/spawning/SpawnController.h"

HOPLIN_REGISTER_COMPONENT(RoomView);

HOPLIN_METHODS(RoomView) {
    m.Add("CompleteObjective", &RoomView::CompleteObjective);
    m.Add("AddObjectiveCount", &RoomView::AddObjectiveCount);
    m.Add("ReduceObjectiveCount", &RoomView::ReduceObjectiveCount);
    m.Add("ResetObjectiveCompletion", &RoomView::ResetObjectiveCompletion);
    m.Add("SetAllObjectiveCompleted", &RoomView::SetAllObjectiveCompleted);
    m.Add("CheckRoomConditionGoal", &RoomView::CheckRoomConditionGoal);
    m.Add("UnlockRoom", &RoomView::UnlockRoom);
    m.Add("SetAllGateActive", &RoomView::SetAllGateActive);
    m.Add("ResetRoom", &RoomView::ResetRoom);
    m.Add("UnlockAllGate", &RoomView::UnlockAllGate);
}

// Constructor and destructor are defined here because the pack lists hold unique_ptr to types the
// header only forward-declares; destroying a pack needs the complete types included above.
RoomView::RoomView() = default;
RoomView::~RoomView() = default;

// ---------------------------------------------------------------- life cycle

void RoomView::Start() {
    // Reward packs are built here and not in ResetRoom, so a reset keeps the ones made at start.
    BuildRewardPacks();
    LoadEnemyPacks();
    // This must come before roomDataLoaded_ is set. The check at the end of
    // SetAllObjectiveCompleted then fires the met event for listeners but returns before it opens
    // a gate or touches the save.
    if (WorldData* world = SaveGameController::SavedWorld();
        world && world->GetRoomData(_roomType).RoomObjectiveMet)
        SetAllObjectiveCompleted();
    for (const engine::Ref<SwitchView>& floorSwitch : _switchObjectViewList) {
        if (floorSwitch)
            floorSwitch->SetupSwitch();
    }
    // From here on a met goal opens the front gate and is saved.
    roomDataLoaded_ = true;
}

void RoomView::ResetRoom() {
    // The packs about to be built again would not know the enemies of the old ones, which would
    // stand on unowned.
    ReturnPackEnemies();
    LoadEnemyPacks();
    for (const engine::Ref<GateView>& gate : _doorObjectViewList) {
        if (gate)
            gate->ResetGate();
    }
    // The objectives are reset directly, without CheckRoomConditionGoal, so a reset by itself
    // fires no objective event, whereas ResetObjectiveCompletion runs the check.
    for (RoomObjective& objective : _roomObjectivesList)
        objective.ResetObjective();
    ResetRoomObjects();
}

// Empties the packs but leaves them in the list; LoadEnemyPacks is what replaces them.
void RoomView::ReturnPackEnemies() {
    for (const std::unique_ptr<EnemyPackView>& pack : enemyPackViewList_) {
        if (pack)
            pack->DespawnAllEnemy();
    }
}

void RoomView::ResetRoomObjects() {
    for (const engine::Ref<PullObjectView>& block : _pullObjectViewList) {
        if (block)
            block->ResetPullObject();
    }
    for (const engine::Ref<RepairObjectView>& repairable : _repairObjectList) {
        if (repairable)
            repairable->ResetRepairObject();
    }
    for (const engine::Ref<SwitchView>& floorSwitch : _switchObjectViewList) {
        if (floorSwitch)
            floorSwitch->ResetSwitch();
    }
}

// ---------------------------------------------------------------- spawn points

const AreaSpawnPointData* RoomView::GetAreaSpawnPointData(RoomSpawnPointType type) const {
    // The result points into _spawnPointDataList, so it must not be kept across a change to that
    // list.
    const auto found =
        std::find_if(_spawnPointDataList.begin(), _spawnPointDataList.end(),
                     [type](const AreaSpawnPointData& point) { return point._spawnPointType == type; });
    return found == _spawnPointDataList.end() ? nullptr : &*found;
}

engine::Transform* RoomView::GetSpawnPointTransform(RoomSpawnPointType type) const {
    engine::Transform* found = nullptr;
    // There is no early exit: a later match overwrites an earlier one, which is how the last point
    // of the type wins. Stopping at the first match would change the result when a type is listed
    // twice.
    for (const AreaSpawnPointData& point : _spawnPointDataList) {
        if (point._spawnPointType == type)
            found = point.SpawnPointTransform();
    }
    return found;
}

engine::Vector2 RoomView::GetSpawnPointVector(RoomSpawnPointType type) const {
    const engine::Transform* found = GetSpawnPointTransform(type);
    // A missing point gives the same (0, 0) as a point at the origin. A caller that must tell them
    // apart should test GetSpawnPointTransform for null.
    if (!found)
        return {0.0f, 0.0f};
    const engine::Vector3 position = found->Position();
    return {position.x, position.y};
}

// Unlike the two lookups above, this takes the first point of the type and lets the spawn
// controller work out the position. It gives zero when either the point or the controller is
// missing.
engine::Vector3 RoomView::GetSpawnPosition(RoomSpawnPointType type) const {
    const AreaSpawnPointData* point = GetAreaSpawnPointData(type);
    const SpawnController* spawner = SpawnController::Instance();
    if (!point || !spawner)
        return {0.0f, 0.0f, 0.0f};
    return spawner->GetSpawnPosition(*point);
}

// Still returns null after logging, so callers must test the result. The initial and on-demand
// spawns use it; the timed passes call GetAreaSpawnPointData instead, which keeps a missing point
// from being logged again on each frame.
const AreaSpawnPointData* RoomView::PointOrLog(RoomSpawnPointType type, const char* what) const {
    const AreaSpawnPointData* point = GetAreaSpawnPointData(type);
    if (!point)
        Debug::LogError(std::string(engine::EnumName(_roomType)) + " has no spawn point " +
                        std::string(engine::EnumName(type)) + "; its " + what + " is skipped");
    return point;
}

// ---------------------------------------------------------------- objectives

RoomObjective* RoomView::FindObjective(std::string_view label) {
    // The first objective with the label wins; a second one with the same label is not reached by
    // the label methods.
    const auto found = std::find_if(
        _roomObjectivesList.begin(), _roomObjectivesList.end(),
        [label](const RoomObjective& objective) { return objective.RoomObjectiveLabel == label; });
    return found == _roomObjectivesList.end() ? nullptr : &*found;
}

void RoomView::SetCompleteObjective(std::string_view label, int count) {
    if (RoomObjective* objective = FindObjective(label))
        objective->SetObjectiveCount(count);
    CheckRoomConditionGoal();
}

// This is one counting step, the same as AddObjectiveCount. SetAllObjectiveCompleted is the method
// that completes objectives outright.
void RoomView::CompleteObjective(std::string_view label) {
    AddObjectiveCount(label);
}

void RoomView::AddObjectiveCount(std::string_view label) {
    if (RoomObjective* objective = FindObjective(label))
        objective->AddObjectiveCount();
    CheckRoomConditionGoal();
}

void RoomView::ReduceObjectiveCount(std::string_view label) {
    if (RoomObjective* objective = FindObjective(label))
        objective->ReduceObjectiveCount();
    CheckRoomConditionGoal();
}

void RoomView::ResetObjectiveCompletion(std::string_view label) {
    if (RoomObjective* objective = FindObjective(label))
        objective->ResetObjective();
    CheckRoomConditionGoal();
}

void RoomView::SetAllObjectiveCompleted() {
    for (RoomObjective& objective : _roomObjectivesList)
        objective.CompleteObjective();
    CheckRoomConditionGoal();
}

// all_of is true for an empty list, so a room without objectives counts as met, and a check after
// start opens its front gate.
bool RoomView::RoomObjectiveMet() const {
    return std::all_of(_roomObjectivesList.begin(), _roomObjectivesList.end(),
                       [](const RoomObjective& objective) { return objective.ConditionMet(); });
}

// The events are fired on every check, not just when the state changes: two checks in a row with
// all objectives met invoke OnRoomObjectivesMet twice, so listeners have to cope with repeats.
void RoomView::CheckRoomConditionGoal() {
    if (!RoomObjectiveMet()) {
        OnRoomObjectiveExpired.Invoke();
        return;
    }
    OnRoomObjectivesMet.Invoke();
    if (!roomDataLoaded_)
        return;
    const RoomController* rooms = RoomController::Instance();
    // Room0 never gets the camera zoom, and god mode turns it off for the others. Without a room
    // controller god mode counts as off, so any room but Room0 still zooms.
    const bool zoom = _roomType != RoomType::Room0 && !(rooms && rooms->Cheats().GodMode());
    // The gate is opened before the save is looked at, so it opens without a save too, and again
    // when the record already has the objective as met.
    UnlockGate(zoom, false);
    WorldData* world = SaveGameController::SavedWorld();
    if (!world || _roomType == RoomType::Room0)
        return;
    // The record is a local copy: MeetObjective changes just that copy, and SaveRoomData has to
    // put it back. A record already marked is left as it is, which avoids a write on each repeated
    // check.
    RoomSaveData record = world->GetRoomData(_roomType);
    if (record.RoomObjectiveMet)
        return;
    RoomRecordFlags::MeetObjective(record);
    world->SaveRoomData(_roomType, record);
}

// ---------------------------------------------------------------- gates

void RoomView::UnlockGate(RoomType requestRoom, RoomType targetRoom, bool cameraZoom) {
    // The camera visits one gate at most. With cameraZoom true and three matching gates, the calls
    // get true, false, false; skipped gates do not use up the zoom.
    bool zoomGiven = false;
    for (const engine::Ref<GateView>& gate : _doorObjectViewList) {
        if (!gate || gate->ConnectedRoom() != targetRoom || gate->OriginRoom() != requestRoom)
            continue;
        gate->UnlockGate(cameraZoom && !zoomGiven, false);
        zoomGiven = true;
    }
}

// Direction matters here: the gate must start in requestRoom and lead to targetRoom. The one-room
// overload below takes a gate with the room at either end.
void RoomView::LockGate(RoomType requestRoom, RoomType targetRoom) {
    for (const engine::Ref<GateView>& gate : _doorObjectViewList) {
        if (gate && gate->ConnectedRoom() == targetRoom && gate->OriginRoom() == requestRoom)
            gate->LockGate();
    }
}

void RoomView::LockGate(RoomType targetRoom) {
    for (const engine::Ref<GateView>& gate : _doorObjectViewList) {
        if (gate && (gate->ConnectedRoom() == targetRoom || gate->OriginRoom() == targetRoom))
            gate->LockGate();
    }
}

void RoomView::UnlockGate(RoomType targetRoom) {
    for (const engine::Ref<GateView>& gate : _doorObjectViewList) {
        if (gate && (gate->ConnectedRoom() == targetRoom || gate->OriginRoom() == targetRoom))
            gate->UnlockGate(false, false);
    }
}

// Opens the front gate alone, so the order of _doorObjectViewList matters. If the first entry is
// empty nothing opens; the second gate does not take its place.
void RoomView::UnlockGate(bool enableZoom, bool force) {
    if (!_doorObjectViewList.empty() && _doorObjectViewList.front())
        _doorObjectViewList.front()->UnlockGate(enableZoom, force);
}

// Switches the gate objects themselves on or off and makes no lock or unlock call.
void RoomView::SetAllGateActive(bool active) {
    for (const engine::Ref<GateView>& gate : _doorObjectViewList) {
        if (gate)
            gate->gameObject().SetActive(active);
    }
}

void RoomView::UnlockAllGate() {
    const RoomController* rooms = RoomController::Instance();
    if (!rooms)
        return;
    const std::vector<RoomType>& allowed = rooms->_godModeAvailableRoom;
    for (const engine::Ref<GateView>& gate : _doorObjectViewList) {
        // Only the room a gate leads to is compared with the allowed list; the room it starts from
        // plays no part.
        if (!gate || std::find(allowed.begin(), allowed.end(), gate->ConnectedRoom()) == allowed.end())
            continue;
        Debug::Log("Unlock gate " + gate->gameObject().Name());
        // Passes force as true, where the objective and room unlocks above pass false.
        gate->UnlockGate(false, true);
    }
}

void RoomView::UnlockRoom() {
    if (RoomController* rooms = RequireInstance<RoomController>("the room's unlock"))
        rooms->UnlockRoom(_roomType, false);
}
