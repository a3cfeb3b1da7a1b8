/*
 * Keeps the gates between rooms in step with the unlocked flags in the save. Unlocking sets the
 * room's flag first and then opens gates for the whole unlocked set, so restoring a save is just
 * unlocking each stored room again.
 */
#include "world/rooms/RoomUnlocks.h"

#include "foundation/save/SaveGameController.h"
#include "world/data/RoomRecordFlags.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/RoomView.h"

std::vector<RoomTypes::RoomType> RoomUnlocks::UnlockedRooms() {
    std::vector<RoomType> rooms;
    if (const WorldData* world = SaveGameController::SavedWorld()) {
        for (const RoomSaveData& record : world->RoomDataList) {
            if (record.RoomUnlocked && record.RoomType != RoomType::Room0)
                rooms.push_back(record.RoomType);
        }
    }
    return rooms;
}

void RoomUnlocks::RestoreUnlockedRooms() {
    const WorldData* world = SaveGameController::SavedWorld();
    if (!world)
        return;
    // Collected first because UnlockRoom works on the same records, and a list that changed during
    // the loop would break the iteration.
    std::vector<RoomType> unlocked;
    for (const RoomSaveData& record : world->RoomDataList) {
        if (record.RoomUnlocked)
            unlocked.push_back(record.RoomType);
    }
    for (RoomType room : unlocked)
        UnlockRoom(room, false);
}

void RoomUnlocks::UnlockRoom(RoomType room, bool cameraZoom) {
    WorldData* world = SaveGameController::SavedWorld();
    if (!world)
        return;
    RoomRecordFlags::Unlock(world->GetRoomData(room));
    const std::vector<RoomType> unlocked = UnlockedRooms();
    for (RoomType from : unlocked) {
        RoomView* view = rooms_.GetRoomView(from);
        if (!view)
            continue;
        // Gates open from both sides: rooms 1 and 2 give 1 to 2 and 2 to 1. UnlockedRooms omits
        // the first room, so its gates stay untouched.
        for (RoomType to : unlocked) {
            if (to != from)
                view->UnlockGate(from, to, cameraZoom);
        }
    }
    SaveGameController::RequestSave(false);
}
