/*
 * Carries a room object's state between the components beside it and the world save data. Awake
 * finds the pull block and the repairable machine on the same game object; the restore looks the
 * record up by id and hands it to whichever of the two exists. The two save methods write back
 * only their own part of the record. Without a saved world the restore uses start values and the
 * saves do nothing.
 */
#include "world/objects/SavableGameObjectView.h"

#include "engine/core/GameObject.h"
#include "foundation/save/SaveGameController.h"
#include "world/devices/PullObjectView.h"
#include "world/devices/RepairObjectView.h"

HOPLIN_REGISTER_COMPONENT(SavableGameObjectView);

namespace {

const SavableGameObjectData* FindRecord(const std::string& objectId) {
    const WorldData* world = SaveGameController::SavedWorld();
    if (!world)
        return nullptr;
    // The first record with the id wins. The result points into the saved list itself, so use it
    // at once and don't keep it.
    for (const SavableGameObjectData& record : world->SaveableGameObjectDataList) {
        if (record.ObjectID == objectId)
            return &record;
    }
    return nullptr;
}

// An unset number in a repairable object's start state.
constexpr float kUnset = -1.0f;

}  // namespace

void SavableGameObjectView::Awake() {
    _repairObject = gameObject().GetComponent<RepairObjectView>();
    _pullObject = gameObject().GetComponent<PullObjectView>();
}

// Needs the references fetched in Awake; an object with neither component restores nothing.
void SavableGameObjectView::InitializeSaveObject() {
    const SavableGameObjectData* record = FindRecord(_objectID);
    if (PullObjectView* block = _pullObject.Get()) {
        if (record)
            block->InitializePullObject(record->SavedPosition.x, record->SavedPosition.y);
        else
            block->InitializePullObject();
    }
    if (RepairObjectView* machine = _repairObject.Get()) {
        if (record)
            machine->InitializeRepairObject(record->repairState, record->IsRepairObjectActive,
                                            record->IsRepairInCoolDown, record->RepairProgress,
                                            record->ActiveTimer, record->RepairCoolDownTimer);
        else
            machine->InitializeRepairObject(RepairState::Inactive, false, false, kUnset, kUnset, kUnset);
    }
}

void SavableGameObjectView::SaveObjectPosition(engine::Vector2 position) {
    WorldData* world = SaveGameController::SavedWorld();
    if (!world)
        return;
    // Changes a copy, so the repair fields already in the record survive a position save, and the
    // new position reaches the world only through the save call below.
    SavableGameObjectData record = world->GetGameObjectData(_objectID);
    record.SavedPosition = position;
    world->SaveSavableGameObjectData(record);
}

void SavableGameObjectView::SaveObjectRepairState(RepairState state, bool isActive, bool isRepairInCoolDown,
                                                  float currentProgress, float activeTimer,
                                                  float repairCooldownTimer) {
    WorldData* world = SaveGameController::SavedWorld();
    if (!world)
        return;
    SavableGameObjectData record = world->GetGameObjectData(_objectID);
    // The position is left as the record had it, the counterpart of SaveObjectPosition.
    record.repairState = state;
    record.RepairProgress = currentProgress;
    record.ActiveTimer = activeTimer;
    record.IsRepairObjectActive = isActive;
    record.IsRepairInCoolDown = isRepairInCoolDown;
    record.RepairCoolDownTimer = repairCooldownTimer;
    world->SaveSavableGameObjectData(record);
}
