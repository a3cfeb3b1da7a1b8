#pragma once

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Vector2.h"
#include "world/data/RepairObjectTypes.h"

class PullObjectView;
class RepairObjectView;

// Gives a room object a stable id and keeps its state in the world save data: where a pull block
// came to rest, how far a repairable object got. Restores them at start; the objects call it to
// save. Objects with the same id share one record.
class SavableGameObjectView : public engine::Component, public RepairObjectTypes {
    HOPLIN_COMPONENT(SavableGameObjectView)
public:
    // Editor-set: authored once, never changed at run time.
    std::string _objectID;

    template <class V>
    void Fields(V& v) {
        v("_objectID", _objectID);
    }

    void Awake() override;
    void Start() override { InitializeSaveObject(); }

    const std::string& ObjectID() const { return _objectID; }
    // Creates no record: an object without one starts from its scene state.
    void InitializeSaveObject();
    void SaveObjectPosition(engine::Vector2 position);
    void SaveObjectRepairState(RepairState state, bool isActive, bool isRepairInCoolDown,
                               float currentProgress, float activeTimer, float repairCooldownTimer);

private:
    engine::Ref<RepairObjectView> _repairObject;
    engine::Ref<PullObjectView> _pullObject;
};
