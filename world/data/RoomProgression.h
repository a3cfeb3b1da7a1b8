#pragma once

#include "world/data/RoomTypes.h"

// The furthest room reached, as the saved world holds it. Unlocking rooms moves it on, the
// first room's end and the developer jumps put it where they lead; every change goes through
// here. Nothing here saves.
class RoomProgression {
public:
    using RoomType = RoomTypes::RoomType;

    explicit RoomProgression(RoomType& furthest) : furthest_(furthest) {}

    RoomType Furthest() const { return furthest_; }
    // Moves on to room when it lies beyond the furthest one; true when it moved.
    bool Reach(RoomType room) {
        if (static_cast<int>(furthest_) >= static_cast<int>(room))
            return false;
        furthest_ = room;
        return true;
    }
    // Puts the furthest room at room, an earlier one included.
    void Set(RoomType room) { furthest_ = room; }

private:
    RoomType& furthest_;
};
