#pragma once

#include "engine/reflect/EnumNames.h"

// The behaviour settings kinds, stored in the enemy-pack rows; reachable as
// EntityBehaviourData::BehaviourBrainType once the settings asset derives from this.
struct BehaviourBrainTypes {
    enum class BehaviourBrainType : int {
        Normal = 0,
        Dumbest = 1,
        Patrol = 2,
        Advance = 3,
        FollowPath = 4,
        Extreme = 5,
        NormalChaseAttack = 6,
        StaticTurret = 7,
        Edge = 100,
        PathRush = 200,
        PathRetreat = 201,
        AtkAdvance = 300,
        AtkGuard = 301,
        AtkTurret = 302,
        AtkPath = 303,
    };
    HOPLIN_NESTED_ENUM(BehaviourBrainType, Normal, Dumbest, Patrol, Advance, FollowPath, Extreme,
                       NormalChaseAttack, StaticTurret, Edge, PathRush, PathRetreat, AtkAdvance, AtkGuard,
                       AtkTurret, AtkPath)
};
