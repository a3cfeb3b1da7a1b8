/*
 * Completes the tutorial by a direct call, but only when its panel is the active one and both
 * objects exist.
 */
#include "support/NewPlayerHelp.h"

#include "ui/Tutorial/UITutorial.h"
#include "ui/UIController.h"

namespace engine::test {

void FinishNewPlayerHelp() {
    const UIController* panels = UIController::Instance();
    UITutorial* help = panels ? panels->GetUITutorial() : nullptr;
    if (help && panels->ActiveUI() == UITypes::UIType::Tutorial)
        help->EntireTutorialSuccessfullyComplete();
}

}  // namespace engine::test
