/*
 * Gives the application two callbacks that describe the character as text; each asks for the
 * player singleton anew at every call, so no pointer is kept and a missing character reads as
 * "none".
 */
#include "player/PlayerStatusFields.h"

#include <cstdio>
#include <string>

#include "engine/reflect/EnumNames.h"
#include "engine/runtime/Application.h"
#include "player/PlayerController.h"

namespace {

std::string PositionText() {
    const PlayerController* player = PlayerController::Instance();
    if (!player)
        return "none";
    const engine::Vector3 p = player->transform().Position();
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f,%.1f", static_cast<double>(p.x), static_cast<double>(p.y));
    return buffer;
}

std::string RoomText() {
    const PlayerController* player = PlayerController::Instance();
    return player ? std::string(engine::EnumName(player->CurrentRoomType())) : std::string("none");
}

}  // namespace

void RegisterPlayerStatusFields() {
    static const engine::Application* registeredWith = nullptr;
    engine::Application* application = engine::Application::Current();
    // Without a current application nothing is remembered, so a later call can still register; a
    // repeat under the same application stops here.
    if (!application || application == registeredWith)
        return;
    registeredWith = application;
    application->AddStatusField("player", PositionText);
    application->AddStatusField("room", RoomText);
}
