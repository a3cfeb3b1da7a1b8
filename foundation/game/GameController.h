#pragma once

#include "engine/reflect/EnumNames.h"

// The game and its play sessions.
class GameController {
public:
    // Saved as the frame-rate option.
    enum class TargetFrameRateType : int {
        Auto = 0,
        Uncapped = 1,
        ThirtyFramesPerSecond = 2,
        SixtyFramesPerSecond = 3,
    };
    HOPLIN_NESTED_ENUM(TargetFrameRateType, Auto, Uncapped, ThirtyFramesPerSecond, SixtyFramesPerSecond)
};
