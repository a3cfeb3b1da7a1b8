/*
 * Defines the reward kinds and world changes that mission rows store, each with its list of names.
 */
#pragma once

#include "engine/reflect/EnumNames.h"

// The stored enumerations of a mission row: its reward and the world changes it applies.
struct MissionDataTypes {
    // Stored rows hold these numbers, so existing values have to keep theirs.
    enum class MissionRewardType : int {
        None = 0,
        Currency = 1,
    };
    HOPLIN_NESTED_ENUM(MissionRewardType, None, Currency)

    enum class MissionWorldChangeType : int {
        None = 0,
        UnlockRoom = 1,
        UnlockTerminator = 2,
        UnlockCollector = 3,
        UnlockHelper = 4,
        UnlockAcornFarm = 5,
        UnlockPrototypeLab = 6,
        UnlockTerminatorUI = 7,
        UnlockDiscoPartyUI = 8,
    };
    // Repeats the enumerators by name, so a new world change has to be added here as well.
    HOPLIN_NESTED_ENUM(MissionWorldChangeType, None, UnlockRoom, UnlockTerminator, UnlockCollector,
                       UnlockHelper, UnlockAcornFarm, UnlockPrototypeLab, UnlockTerminatorUI,
                       UnlockDiscoPartyUI)
};
