#pragma once

#include "engine/reflect/EnumNames.h"

// Plays an ordered list of tween steps on its own transform.
class TransformSequenceAnimator {
public:
    enum class AnimatorTypes : int {
        Position_World = 0,
        Scale_Punch = 1,
        Scale_Single = 2,
    };
    HOPLIN_NESTED_ENUM(AnimatorTypes, Position_World, Scale_Punch, Scale_Single)
};
