#include "world/RoomController.h"

#include "engine/core/ComponentRegistry.h"

HOPLIN_REGISTER_COMPONENT(RoomController);

void RoomController::CheckWorldCountDownView(HoplinGameDataAsset::EnemyPackDataIDType /*packId*/) {
    // No count-down labels exist in the world yet.
}
