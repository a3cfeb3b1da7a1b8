/*
 * Turns live world state into short texts for an application's status line. Registration hands the
 * application four functions under fixed keys, and each one looks its controllers up afresh when
 * it is called, so no controller pointer is kept here between calls. A controller that does not
 * exist yet gives a fixed fallback text instead of a failure.
 */
#include "world/WorldStatusFields.h"

#include <algorithm>
#include <string>

#include "engine/reflect/EnumNames.h"
#include "engine/runtime/Application.h"
#include "foundation/assets/AssetController.h"
#include "player/PlayerController.h"
#include "world/WorldController.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/RoomView.h"

namespace {

std::string GameStateText() {
    const WorldController* world = WorldController::Instance();
    return world ? std::string(engine::EnumName(world->CurrentGameState())) : std::string("none");
}

std::string RoomsText() {
    const RoomController* rooms = RoomController::Instance();
    if (!rooms)
        return "0/0";
    // With 3 of 9 rooms initialised this gives "3/9".
    return std::to_string(rooms->RoomsInitialized()) + "/" + std::to_string(rooms->RoomViewCount());
}

// The remote data version the tables came from, or "builtin".
std::string DataText() {
    const AssetController* assets = AssetController::Instance();
    return assets ? assets->DataVersion() : std::string(AssetController::kBuiltInDataVersion);
}

// The gate objective of the room the character stands in, "Room1:0/1": the counts met and needed
// over all of the room's objectives.
std::string ObjectiveText() {
    const PlayerController* player = PlayerController::Instance();
    const RoomController* rooms = RoomController::Instance();
    // The room is asked for only when both controllers exist; a missing controller and a missing
    // room view both end in "none".
    const RoomView* room = player && rooms ? rooms->GetRoomView(player->CurrentRoomType()) : nullptr;
    if (!room)
        return "none";
    int done = 0;
    int needed = 0;
    for (const RoomObjective& objective : room->_roomObjectivesList) {
        // Each count is capped at its own total, so a surplus on one objective cannot hide a
        // shortfall on another: 5 of 3 and 0 of 2 give 3/5, not 5/5.
        done += std::min(objective.ObjectiveMetCount, objective.TotalObjective);
        needed += objective.TotalObjective;
    }
    return std::string(engine::EnumName(room->GetRoomType())) + ":" + std::to_string(done) + "/" +
           std::to_string(needed);
}

}  // namespace

void RegisterWorldStatusFields() {
    static const engine::Application* registeredWith = nullptr;
    engine::Application* application = engine::Application::Current();
    // Without a current application nothing is remembered, so a later call can still register.
    if (!application || application == registeredWith)
        return;
    registeredWith = application;
    application->AddStatusField("state", GameStateText);
    application->AddStatusField("rooms", RoomsText);
    application->AddStatusField("data", DataText);
    application->AddStatusField("objective", ObjectiveText);
}
