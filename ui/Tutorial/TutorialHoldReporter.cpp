#include "ui/Tutorial/TutorialHoldReporter.h"

#include "ui/Tutorial/UITutorial.h"
#include "ui/UIController.h"

HOPLIN_REGISTER_COMPONENT(TutorialHoldReporter);

void TutorialHoldReporter::Update() {
    if (held_ && _reportEveryFrameWhileHeld)
        Report();
}

void TutorialHoldReporter::OnPointerDown(engine::ui::PointerEventData& /*data*/) {
    held_ = true;
    if (!_reportEveryFrameWhileHeld)
        Report();
}

void TutorialHoldReporter::OnPointerUp(engine::ui::PointerEventData& /*data*/) {
    held_ = false;
}

void TutorialHoldReporter::Report() const {
    const UIController* controller = UIController::Instance();
    if (UITutorial* tutorial = controller ? controller->GetUITutorial() : nullptr)
        tutorial->AddToCheckpointCondition(_label);
}
