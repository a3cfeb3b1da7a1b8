/*
 * Turns one bit of the flags into the character's visibility and remembers a hide, so that the
 * return to the HUD acts only when there is something to undo.
 */
#include "ui/Controller/PanelPlayerVisibility.h"

#include "player/PlayerController.h"

void PanelPlayerVisibility::ApplyFor(int hidePlayerFlags, UITypes::HidePlayerOnUI bit) {
    PlayerController* player = PlayerController::Instance();
    if (!player)
        return;
    const bool visible = (hidePlayerFlags & static_cast<int>(bit)) == 0;
    player->EnablePlayerController(visible);
    hiddenByPanel_ = !visible;
}

void PanelPlayerVisibility::RestoreOnHud(UITypes::UIType active, int hidePlayerFlags) {
    // ApplyFor tests the Game bit here, so flags that hold it keep the character hidden.
    if (active == UITypes::UIType::Game && hiddenByPanel_)
        ApplyFor(hidePlayerFlags, UITypes::HidePlayerOnUI::Game);
}
