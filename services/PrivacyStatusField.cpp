/*
 * Adds a privacy entry to the application's status fields, with its text built from the current
 * save data by PrivacyStatusText.
 */
#include "services/PrivacyStatusField.h"

#include <string>

#include "engine/runtime/Application.h"
#include "foundation/save/SaveGameController.h"
#include "services/UIPrivacyController.h"

namespace {

std::string PrivacyStatusText() {
    const SaveGameController* save = SaveGameController::Instance();
    // Without a save or an answered age question there is no choice to report.
    if (!save || !UIPrivacyController::AgeAnswered(save->SaveGameData()))
        return "unset";
    const SaveGameData& data = save->SaveGameData();
    const std::string age =
        data.AgeRangeType == UIPrivacyTypes::AgeRangeType::YoungerThanThirteen ? "under13" : "13plus";
    return age + (data.CCPAComplianceEnabled ? ":refused" : ":allowed");
}

}  // namespace

void RegisterPrivacyStatusField() {
    static const engine::Application* registeredWith = nullptr;
    engine::Application* application = engine::Application::Current();
    // Registers once per application object; a different current application gets the field again.
    if (!application || application == registeredWith)
        return;
    registeredWith = application;
    application->AddStatusField("privacy", PrivacyStatusText);
}
