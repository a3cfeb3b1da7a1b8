#pragma once

#include <vector>

#include "economy/data/MissionTypes.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Singleton.h"

class PowerPortalView;

// Counts the scene's power portals and raises its event when every one of them runs.
class PowerPortalController : public engine::Singleton<PowerPortalController> {
    HOPLIN_COMPONENT(PowerPortalController)
public:
    // Editor-set fields.
    std::vector<engine::Ref<PowerPortalView>> PowerPortalList;
    bool _checkOnMission = false;
    MissionTypes::MissionIDType _missionID = MissionTypes::MissionIDType::None;
    engine::SceneEvent OnActivatedEvent;

    template <class V>
    void Fields(V& v) {
        v("PowerPortalList", PowerPortalList);
        v("_checkOnMission", _checkOnMission);
        v("_missionID", _missionID);
        v("OnActivatedEvent", OnActivatedEvent);
    }

    // The portals running now.
    int CheckActivated() const;
    // Meant for the scene: raises the event when every portal runs (and the mission, when one is
    // set, is current).
    void CheckMission();
    // Meant for the scene, with the room's stored number.
    void UnlockRoom(int room);
    void CameraFocus(engine::Transform* focus);
};
