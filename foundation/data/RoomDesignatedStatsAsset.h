/*
 * Holds the planned upgrade levels room by room and looks up one room's plan by its type.
 */
#pragma once

#include "foundation/containers/OrderedDictionary.h"
#include "foundation/data/HoplinGameDataKeys.h"
#include "world/data/RoomTypes.h"

// The upgrade levels the designers plan for a player in each room.
class RoomDesignatedStatsAsset {
public:
    // Each upgrade kind maps to a single level, not to a table of rows per level as in
    // HoplinGameDataAsset.
    struct RoomDesignatedStatsData {
        OrderedDictionary<HoplinGameDataKeys::PlayerUpgradeType, HoplinGameDataKeys::LevelType>
            PlayerUpgradeDesignatedLevel;
        OrderedDictionary<HoplinGameDataKeys::PrototypeLabUpgradeType, HoplinGameDataKeys::LevelType>
            PrototypeLabDesignatedLevel;

        template <class V>
        void Fields(V& v) {
            v("PlayerUpgradeDesignatedLevel", PlayerUpgradeDesignatedLevel);
            v("PrototypeLabDesignatedLevel", PrototypeLabDesignatedLevel);
        }
    };

    OrderedDictionary<RoomTypes::RoomType, RoomDesignatedStatsData> DesignatedStatsAssetDictionary;

    template <class V>
    void Fields(V& v) {
        v("DesignatedStatsAssetDictionary", DesignatedStatsAssetDictionary);
    }

    // Passes on the pointer from Find unchecked and without copying the plan; the caller doesn't
    // own it and must not use it after the asset is gone.
    const RoomDesignatedStatsData* GetDesignatedLevelData(RoomTypes::RoomType room) const {
        return DesignatedStatsAssetDictionary.Find(room);
    }
};

using RoomDesignatedStatsData = RoomDesignatedStatsAsset::RoomDesignatedStatsData;
