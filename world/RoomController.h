#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Singleton.h"
#include "engine/reflect/EnumNames.h"
#include "foundation/data/HoplinGameDataAsset.h"

// The rooms of the world: their unlocking, loading progress and the first room's tutorial. The
// room identifier keys save records, missions, packs and the ad and analytics rows.
class RoomController : public engine::Singleton<RoomController> {
    HOPLIN_COMPONENT(RoomController)
public:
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

    // Timed game events.
    enum class EventType : int {
        Disco = 0,
    };
    HOPLIN_NESTED_ENUM(EventType, Disco)

    template <class V>
    void Fields(V& /*v*/) {}

    // Refreshes the respawn count-down labels that listen to this pack after its saved record
    // changed.
    void CheckWorldCountDownView(HoplinGameDataAsset::EnemyPackDataIDType packId);
};
