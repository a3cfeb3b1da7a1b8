/*
 * Adds two status fields to the running application, one for the warning pop-up and one for the
 * HUD. Both texts come from callbacks that read the current singletons, and each has a fallback
 * word for when its source is absent.
 */
#include "world/rooms/RoomControllerStatusFields.h"

#include <string>

#include "engine/runtime/Application.h"
#include "ui/UIGame.h"
#include "world/rooms/RoomController.h"

namespace {

std::string WarningText() {
    const RoomController* rooms = RoomController::Instance();
    if (!rooms || !rooms->_warningPopUp.IsShowing())
        return "hidden";
    return rooms->_warningPopUp.TakesTap() ? "tappable" : "shown";
}

std::string HudText() {
    const UIGame* hud = UIGame::Instance();
    return hud ? std::to_string(hud->EnabledGameUI()) : std::string("none");
}

}  // namespace

void RegisterRoomControllerStatusFields() {
    // Remembers which application has the fields, so repeated calls add them once, while a
    // different application gets its own.
    static const engine::Application* registeredWith = nullptr;
    engine::Application* application = engine::Application::Current();
    if (!application || application == registeredWith)
        return;
    registeredWith = application;
    application->AddStatusField("warning", WarningText);
    application->AddStatusField("hud", HudText);
}
