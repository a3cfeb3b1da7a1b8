/*
 * Reacts to portal changes by comparing the number of running portals with the length of the list.
 * A match raises the scene event first, and then the mission controller looks again at its current
 * mission, whether or not the portals matched. Room unlocks and camera visits are passed on to
 * their own controllers.
 */
#include "world/devices/PowerPortalController.h"

#include <algorithm>

#include "devtools/logging/RequireInstance.h"
#include "economy/Missions/MissionController.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "player/CameraController.h"
#include "world/devices/PowerPortalView.h"
#include "world/devices/RepairAndPullSupport.h"
#include "world/rooms/RoomController.h"

HOPLIN_REGISTER_COMPONENT(PowerPortalController);

HOPLIN_METHODS(PowerPortalController) {
    m.Add("CheckMission", &PowerPortalController::CheckMission);
    m.Add("UnlockRoom", &PowerPortalController::UnlockRoom);
}

// An empty reference is skipped here but still counts in the list's size: with three entries and
// one empty, the result is at most 2 and CheckMission raises no event.
int PowerPortalController::CheckActivated() const {
    return static_cast<int>(std::count_if(
        PowerPortalList.begin(), PowerPortalList.end(),
        [](const engine::Ref<PowerPortalView>& portal) { return portal && portal->Activate(); }));
}

void PowerPortalController::CheckMission() {
    if (_checkOnMission && !IsCurrentMission(_missionID))
        return;
    // Nothing remembers an earlier success, so each call made while all portals run raises the
    // event again. An empty list matches too, as 0 equals 0.
    if (CheckActivated() == static_cast<int>(PowerPortalList.size()))
        OnActivatedEvent.Invoke();
    // Missions that count running portals look again now that one has changed.
    if (MissionController* missions = RequireInstance<MissionController>("the portal missions' check"))
        missions->CheckCurrentMissionCompletion();
}

void PowerPortalController::UnlockRoom(int room) {
    if (RoomController* rooms = RequireInstance<RoomController>("the portal's room unlock"))
        rooms->UnlockRoom(static_cast<RoomTypes::RoomType>(room), false);
}

void PowerPortalController::CameraFocus(engine::Transform* focus) {
    constexpr float kFocusSeconds = 1.5f;
    constexpr float kReturnSeconds = 1.0f;
    if (CameraController* camera = RequireInstance<CameraController>("the camera's visit to the portal"))
        camera->StartCameraFocusAndReturn(focus, CameraTypes::CameraZoomTarget::WorldObject_Interacting,
                                          kFocusSeconds, kReturnSeconds, 0.0f, true, true, 0.0f,
                                          engine::Ease::InOutSine);
}
