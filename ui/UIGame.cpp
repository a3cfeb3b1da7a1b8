#include "ui/UIGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "foundation/game/GameController.h"
#include "world/WorldController.h"

HOPLIN_REGISTER_COMPONENT(UIGame);

HOPLIN_METHODS(UIGame) {
    m.Add("Display", &UIGame::Display);
    m.Add("Hide", &UIGame::Hide);
}

void UIGame::Awake() {
    ClaimInstance(false);
}

void UIGame::Display(bool /*displayUIBackground*/) {
    // The panel stack shows and animates the panel once it exists; until then the HUD's object
    // is simply switched on.
    gameObject().SetActive(true);
    displayed_ = true;
    if (GameController* game = GameController::Instance()) {
        game->IncrementGamePlayCounter();
    }
    if (WorldController* world = WorldController::Instance()) {
        world->StartGame();
    }
}

void UIGame::Hide(bool /*hideUIBackground*/) {
    gameObject().SetActive(false);
    displayed_ = false;
}
