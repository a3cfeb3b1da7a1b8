#pragma once

#include <vector>

#include "world/data/RoomTypes.h"

class RoomController;

// Room unlocks: the saved room records say which rooms are open, and an unlock opens the gates
// between every pair of unlocked rooms.
class RoomUnlocks {
public:
    using RoomType = RoomTypes::RoomType;

    explicit RoomUnlocks(RoomController& rooms) : rooms_(rooms) {}

    // The rooms of the unlocked room records, in save order, without the first room; empty
    // without a save.
    static std::vector<RoomType> UnlockedRooms();
    // Unlocks again every room the save records as unlocked (each start restores the gates).
    void RestoreUnlockedRooms();
    // Marks the room unlocked, opens the gates between the unlocked rooms (with the camera's
    // visit when asked) and asks for a deferred save.
    void UnlockRoom(RoomType room, bool cameraZoom);

private:
    RoomController& rooms_;
};
