#pragma once

#include "engine/reflect/EnumNames.h"

// How far a retreat may take an enemy, stored in the enemy-pack rows; reachable as
// RetreatState::RetreatRestrictionType once the retreat state derives from this. The first name
// is spelled as the sheets write it.
struct RetreatRestrictionTypes {
    enum class RetreatRestrictionType : int {
        NoRestrection = 0,
        WithinWanderRadius = 1,
        WithinSpawnRadius = 2,
        WithinPlayerAtkRange = 3,
    };
    HOPLIN_NESTED_ENUM(RetreatRestrictionType, NoRestrection, WithinWanderRadius, WithinSpawnRadius,
                       WithinPlayerAtkRange)
};
