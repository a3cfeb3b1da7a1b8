/*
 * Registers a status callback that asks the controller for its tutorial afresh on each call, so no
 * panel pointer is kept between calls.
 */
#include "ui/Tutorial/UITutorialStatusField.h"

#include <string>

#include "engine/runtime/Application.h"
#include "ui/Tutorial/UITutorial.h"
#include "ui/UIController.h"

namespace {

std::string TutorialStatusText() {
    const UIController* controller = UIController::Instance();
    const UITutorial* tutorial = controller ? controller->GetUITutorial() : nullptr;
    if (!tutorial || !tutorial->TutorialInProgress())
        return "none";
    // Page index 0 of 4 with its checkpoint open gives "1/4:open".
    return std::to_string(tutorial->CurrentTutorialPageIndex() + 1) + "/" +
           std::to_string(tutorial->Pages().size()) +
           (tutorial->TutorialCheckpointIsComplete() ? ":done" : ":open");
}

}  // namespace

void RegisterTutorialStatusField() {
    // Remembers the application by address: a repeated call adds no second field, while a
    // different application gets its own.
    static const engine::Application* registeredWith = nullptr;
    engine::Application* application = engine::Application::Current();
    if (!application || application == registeredWith)
        return;
    registeredWith = application;
    application->AddStatusField("help", TutorialStatusText);
}
