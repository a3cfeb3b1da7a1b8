/*
 * Supplies level, experience and health as text for the application's status line. Level and
 * experience are read from the save and health from the live player, so health can read "none"
 * while the other two show values.
 */
#include "player/Experience/ProgressionStatusFields.h"

#include <cmath>
#include <string>

#include "engine/runtime/Application.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"

namespace {

std::string LevelText() {
    const SaveGameController* save = SaveGameController::Instance();
    return save ? std::to_string(save->SaveGameData().PlayerLevel) : std::string("none");
}

std::string ExperienceText() {
    const SaveGameController* save = SaveGameController::Instance();
    return save ? std::to_string(save->SaveGameData().PlayerExperience) : std::string("none");
}

// Whole points, rounded down, so regeneration shows as steps.
std::string HealthText() {
    const PlayerController* player = PlayerController::Instance();
    // Flooring comes before the cast, so 99.7 reads 99 and a maximum of 100 appears only once it
    // is reached.
    return player ? std::to_string(static_cast<long long>(std::floor(player->CurrentHealth())))
                  : std::string("none");
}

}  // namespace

void RegisterProgressionStatusFields() {
    static const engine::Application* registeredWith = nullptr;
    engine::Application* application = engine::Application::Current();
    // Without a current application nothing is remembered, so a later call can still register the
    // fields.
    if (!application || application == registeredWith)
        return;
    registeredWith = application;
    application->AddStatusField("level", LevelText);
    application->AddStatusField("xp", ExperienceText);
    application->AddStatusField("health", HealthText);
}
