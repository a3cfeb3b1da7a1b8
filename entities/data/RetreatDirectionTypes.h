#pragma once

#include "engine/reflect/EnumNames.h"

// Where a retreating enemy turns, stored in the enemy-pack rows; reachable as
// RetreatBehaviourData::RetreatDirectionType once the retreat settings derive from this.
struct RetreatDirectionTypes {
    enum class RetreatDirectionType : int {
        Any = 0,
        SameDirection = 1,
        SmallTurn = 2,
        MediumTurn = 3,
        LargeTurn = 4,
        FullTurn = 5,
        Reverse = 6,
        OppositePlayer = 7,
    };
    HOPLIN_NESTED_ENUM(RetreatDirectionType, Any, SameDirection, SmallTurn, MediumTurn, LargeTurn, FullTurn,
                       Reverse, OppositePlayer)
};
