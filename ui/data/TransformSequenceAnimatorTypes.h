#pragma once

#include "engine/reflect/EnumNames.h"

// Plays an ordered list of tween steps on its own transform.
// Only the stored enumerations of TransformSequenceAnimator, so that records and tables can name them
// without the class.
struct TransformSequenceAnimatorTypes {
    enum class AnimatorTypes : int {
        Position_World = 0,
        Scale_Punch = 1,
        Scale_Single = 2,
    };
    HOPLIN_NESTED_ENUM(AnimatorTypes, Position_World, Scale_Punch, Scale_Single)
};
