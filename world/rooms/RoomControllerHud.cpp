// Which HUD parts the game shows: a new player's first room starts with the joystick alone (the
// zapper's device adds the cargo bar), and the whole HUD comes once the tutorial is done, at
// every start after it too.

#include "devtools/logging/Debug.h"
#include "ui/UIGame.h"
#include "world/rooms/RoomController.h"

namespace {

using Part = UIGameTypes::UIGameComponentsType;

UIGame* Hud() {
    UIGame* hud = UIGame::Instance();
    static bool reported = false;
    if (!hud && !reported) {
        reported = true;
        Debug::LogWarning("The scene has no game HUD; its parts are not switched");
    }
    return hud;
}

}  // namespace

void RoomController::ShowTutorialHud() {
    UIGame* hud = Hud();
    if (!hud)
        return;
    hud->DisableUI(Part::All);
    // This world has no intro whose joystick event would switch the joystick on: it comes with
    // the start.
    hud->AddEnableUI(Part::JoyStick);
}

void RoomController::ShowFullHud() {
    UIGame* hud = Hud();
    if (!hud)
        return;
    hud->DisableUI(Part::SkipTutorialButton);
    hud->AddEnableUI(static_cast<Part>(UIGameTypes::kAfterTutorialParts));
}
