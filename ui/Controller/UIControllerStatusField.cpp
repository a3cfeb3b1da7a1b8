/*
 * Hands the application a function, not a fixed text, so the panel's name is looked up when the
 * function runs.
 */
#include "ui/Controller/UIControllerStatusField.h"

#include <string>

#include "engine/reflect/EnumNames.h"
#include "engine/runtime/Application.h"
#include "ui/UIController.h"

namespace {

std::string PanelStatusText() {
    const UIController* controller = UIController::Instance();
    if (!controller || controller->ActiveUI() == UITypes::UIType::Display)
        return "none";
    return std::string(engine::EnumName(controller->ActiveUI()));
}

}  // namespace

void RegisterPanelStatusField() {
    static const engine::Application* registeredWith = nullptr;
    engine::Application* application = engine::Application::Current();
    // The last application is remembered, so repeated calls add the field once and a different
    // application gets its own.
    if (!application || application == registeredWith)
        return;
    registeredWith = application;
    application->AddStatusField("panel", PanelStatusText);
}
