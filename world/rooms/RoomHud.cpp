#include "world/rooms/RoomHud.h"

#include "devtools/logging/RequireInstance.h"
#include "ui/UIGame.h"

namespace {

using Part = UIGameTypes::UIGameComponentsType;

}  // namespace

void RoomHud::ShowTutorialHud() {
    UIGame* hud = RequireInstance<UIGame>("switching the HUD parts of the first room's tutorial");
    if (!hud)
        return;
    hud->DisableUI(Part::All);
    // This world has no intro whose joystick event would switch the joystick on: it comes with
    // the start.
    hud->AddEnableUI(Part::JoyStick);
}

void RoomHud::ShowFullHud() {
    UIGame* hud = RequireInstance<UIGame>("switching on the HUD parts of a completed tutorial");
    if (!hud)
        return;
    hud->DisableUI(Part::SkipTutorialButton);
    hud->AddEnableUI(static_cast<Part>(UIGameTypes::kAfterTutorialParts));
}
