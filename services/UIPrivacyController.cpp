#include "services/UIPrivacyController.h"

#include "devtools/logging/Debug.h"
#include "engine/core/MethodTable.h"
#include "foundation/game/GameController.h"
#include "foundation/save/SaveGameController.h"
#include "services/Ads/AdsForAgeRange.h"
#include "ui/UIController.h"
#include "ui/UIGame.h"

HOPLIN_REGISTER_COMPONENT(UIPrivacyController);

HOPLIN_METHODS(UIPrivacyController) {
    m.Add("DisplayPrivacy", &UIPrivacyController::DisplayPrivacy);
}

void UIPrivacyController::Awake() {
    if (!ClaimInstance(false)) {
        return;
    }
    if (const SaveGameController* save = SaveGameController::Instance()) {
        _ageRangeType = save->SaveGameData().AgeRangeType;
    }
    const GameController* game = GameController::Instance();
    if (game && game->Build() == GameTypes::BuildType::DebugBuild) {
        _ageRangeType = _debugAgeRangeType;
    }
}

void UIPrivacyController::DisplayPrivacy() {
    if (_ageRangeType == AgeRangeType::None) {
        // The panel that asks for the birth month and year is not part of the game yet, so a
        // player who was never asked goes straight on, with no age range and so no ads.
        Debug::Log("[Privacy] Age range not asked yet; no age gate in this build");
    }
    SetupScene();
    DisplayGameHud();
}

void UIPrivacyController::SetupScene() {
    StartAdsForAgeRange();
}

void UIPrivacyController::DisplayGameHud() {
    if (UIController* panels = UIController::Instance()) {
        panels->DisplayUIGame();
    } else if (UIGame* hud = UIGame::Instance()) {
        hud->Display(true);
    } else {
        Debug::LogWarning("[Privacy] No game HUD in the scene: the game does not start");
    }
}
