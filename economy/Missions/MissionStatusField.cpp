/*
 * Hands the application a callback that reads the current mission list afresh each time it runs,
 * so the status text follows the chain without another registration.
 */
#include "economy/Missions/MissionStatusField.h"

#include <string>

#include "economy/Missions/MissionController.h"
#include "engine/runtime/Application.h"

namespace {

std::string FirstMissionText() {
    const MissionController* missions = MissionController::Instance();
    if (!missions || missions->CurrentMissionType().empty()) {
        return "none";
    }
    return std::string(engine::EnumName(missions->CurrentMissionType().front()));
}

}  // namespace

void RegisterMissionStatusField() {
    // Remembers the application last served, so a repeated call adds no second field to it.
    static const engine::Application* registeredWith = nullptr;
    engine::Application* application = engine::Application::Current();
    if (!application || application == registeredWith) {
        return;
    }
    registeredWith = application;
    application->AddStatusField("mission", FirstMissionText);
}
