/*
 * Publishes the character's load as a status field, whose text is read from the player at each
 * call and is "none" without one.
 */
#include "player/Cargo/CargoStatusField.h"

#include <string>

#include "engine/runtime/Application.h"
#include "player/PlayerController.h"

namespace {

std::string CargoStatusText() {
    const PlayerController* player = PlayerController::Instance();
    if (!player)
        return "none";
    return std::to_string(player->InSlotPartsCount()) + "/" + std::to_string(player->MaxSlotCapacity());
}

}  // namespace

void RegisterCargoStatusField() {
    // Remembering the application instead of a plain flag lets a later application get the field
    // too.
    static const engine::Application* registeredWith = nullptr;
    engine::Application* application = engine::Application::Current();
    if (!application || application == registeredWith)
        return;
    registeredWith = application;
    application->AddStatusField("cargo", CargoStatusText);
}
