/*
 * Puts the saved language's enum name in the status line, or "none" while no save controller
 * exists.
 */
#include "ui/Options/UIOptionsStatusField.h"

#include <string>

#include "engine/reflect/EnumNames.h"
#include "engine/runtime/Application.h"
#include "foundation/save/SaveGameController.h"

namespace {

std::string LanguageStatusText() {
    const SaveGameController* save = SaveGameController::Instance();
    return save ? std::string(engine::EnumName(save->SaveGameData().LanguageType)) : std::string("none");
}

}  // namespace

void RegisterLanguageStatusField() {
    static const engine::Application* registeredWith = nullptr;
    engine::Application* application = engine::Application::Current();
    // Remembering the application makes repeated calls harmless, while a different application
    // object still gets its own field.
    if (!application || application == registeredWith)
        return;
    registeredWith = application;
    application->AddStatusField("language", LanguageStatusText);
}
