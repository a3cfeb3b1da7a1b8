/*
 * Records a repairable object's state, progress, timers and position under its id.
 */
#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "world/data/RepairObjectTypes.h"

// A world object that keeps its state across runs, found by its object id.
struct SavableGameObjectData {
    std::string ObjectID;
    // A new record starts as being repaired, at progress 0 with both flags off.
    RepairObjectTypes::RepairState repairState = RepairObjectTypes::RepairState::RepairingProgress;
    bool IsRepairObjectActive = false;
    bool IsRepairInCoolDown = false;
    float RepairProgress = 0.0f;
    // Seconds.
    float ActiveTimer = 0.0f;
    // Separate from IsRepairInCoolDown; nothing here keeps the two in step, so code changing one
    // must see to the other.
    float RepairCoolDownTimer = 0.0f;
    engine::Vector2 SavedPosition;

    template <class V>
    void Fields(V& v) {
        v("ObjectID", ObjectID);
        v("repairState", repairState);
        v("IsRepairObjectActive", IsRepairObjectActive);
        v("IsRepairInCoolDown", IsRepairInCoolDown);
        v("RepairProgress", RepairProgress);
        v("ActiveTimer", ActiveTimer);
        v("RepairCoolDownTimer", RepairCoolDownTimer);
        v("SavedPosition", SavedPosition);
    }
};
