#include "world/WorldStatusFields.h"

#include <string>

#include "engine/reflect/EnumNames.h"
#include "engine/runtime/Application.h"
#include "foundation/data/AssetController.h"
#include "world/RoomController.h"
#include "world/WorldController.h"

namespace {

std::string GameStateText() {
    const WorldController* world = WorldController::Instance();
    return world ? std::string(engine::EnumName(world->CurrentGameState())) : std::string("none");
}

std::string RoomsText() {
    const RoomController* rooms = RoomController::Instance();
    if (!rooms)
        return "0/0";
    return std::to_string(rooms->RoomsInitialized()) + "/" + std::to_string(rooms->RoomViewCount());
}

// The remote data version the tables came from, or "builtin".
std::string DataText() {
    const AssetController* assets = AssetController::Instance();
    return assets ? assets->DataVersion() : std::string(AssetController::kBuiltInDataVersion);
}

}  // namespace

void RegisterWorldStatusFields() {
    static const engine::Application* registeredWith = nullptr;
    engine::Application* application = engine::Application::Current();
    if (!application || application == registeredWith)
        return;
    registeredWith = application;
    application->AddStatusField("state", GameStateText);
    application->AddStatusField("rooms", RoomsText);
    application->AddStatusField("data", DataText);
}
