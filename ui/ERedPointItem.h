#pragma once

#include "engine/reflect/EnumNames.h"

// Topics a red-dot badge can count. The numbers are stored in scenes.
enum class ERedPointItem : int {
    None = 0,
    VersionUpdate = 1,
    PlayerUpgrade = 2,
    DailyReward = 3,
    Quest = 4,
    Achievement = 5,
    Max = 6,
};
HOPLIN_ENUM(ERedPointItem, None, VersionUpdate, PlayerUpgrade, DailyReward, Quest, Achievement, Max)
