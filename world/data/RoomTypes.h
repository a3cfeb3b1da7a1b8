#pragma once

#include "engine/reflect/EnumNames.h"

// The room identifiers, reachable as RoomTypes::RoomType. They live in a base of their own
// so that the room views and the save records can name rooms without the whole controller.
struct RoomTypes {
    // Stored in every room-keyed record and table. Room0 is the first room, with the tutorial.
    enum class RoomType : int {
        None = -1,
        Room0 = 0,
        Room1 = 1,
        Room2 = 2,
        Room3 = 3,
        Room4 = 4,
        Room5 = 5,
        Room6 = 6,
        Room7 = 7,
        Room8 = 8,
    };
    HOPLIN_NESTED_ENUM(RoomType, None, Room0, Room1, Room2, Room3, Room4, Room5, Room6, Room7, Room8)
    static constexpr int kRoomCount = 9;

    // Timed game events; keys the game-event tables and records.
    enum class EventType : int {
        Disco = 0,
    };
    HOPLIN_NESTED_ENUM(EventType, Disco)
};
