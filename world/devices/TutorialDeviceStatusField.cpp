/*
 * Adds two application status fields whose texts are worked out from the scene. The functions
 * themselves are registered, not their results, so a text reflects the scene at the moment its
 * function is called. Missing controllers read as "missing" and "open".
 */
#include "world/devices/TutorialDeviceStatusField.h"

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/runtime/Application.h"
#include "player/PlayerController.h"
#include "world/devices/TutorialEntranceDeviceView.h"
#include "world/rooms/RoomController.h"

namespace {

bool AnyDeviceInstalling() {
    std::vector<TutorialEntranceDeviceView*> devices;
    engine::World::Get().FindObjectsOfType(devices);
    for (const TutorialEntranceDeviceView* device : devices)
        if (device->IsInstalling())
            return true;
    return false;
}

std::string ZapperStatusText() {
    // Checked before the player, so a device whose arms are still moving reports "installing" even
    // if the zapper is already marked installed.
    if (AnyDeviceInstalling())
        return "installing";
    const PlayerController* player = PlayerController::Instance();
    return player && player->ZapperInstalled() ? "fitted" : "missing";
}

std::string TutorialStatusText() {
    const RoomController* rooms = RoomController::Instance();
    return rooms && rooms->IsTutorialCompleted() ? "done" : "open";
}

}  // namespace

void RegisterTutorialDeviceStatusField() {
    static const engine::Application* registeredWith = nullptr;
    engine::Application* application = engine::Application::Current();
    // Remembering just the latest application is enough to skip repeats while letting a new one
    // get its fields.
    if (!application || application == registeredWith)
        return;
    registeredWith = application;
    application->AddStatusField("zapper", ZapperStatusText);
    application->AddStatusField("tutorial", TutorialStatusText);
}
