/*
 * Reports the developer section's state as a status field, computed afresh by the callback
 * whenever the field is read.
 */
#include "ui/Options/UIOptionsDeveloperStatusField.h"

#include <string>

#include "engine/core/World.h"
#include "engine/runtime/Application.h"
#include "ui/Options/UIOptions.h"
#include "ui/Options/UIOptionsDeveloperSection.h"

namespace {

std::string DeveloperSectionText() {
    const UIOptions* options = UIOptions::Instance();
    // The section is looked up on the options panel's own object, so it has to sit beside
    // UIOptions there.
    const UIOptionsDeveloperSection* section =
        options ? options->gameObject().GetComponent<UIOptionsDeveloperSection>() : nullptr;
    if (!section)
        return "none";
    return section->DevSectionShown() ? "shown" : "hidden";
}

}  // namespace

void RegisterDeveloperSectionStatusField() {
    static const engine::Application* registeredWith = nullptr;
    engine::Application* application = engine::Application::Current();
    // Adds the field once per application object; a repeated call returns here.
    if (!application || application == registeredWith)
        return;
    registeredWith = application;
    application->AddStatusField("devsection", DeveloperSectionText);
}
