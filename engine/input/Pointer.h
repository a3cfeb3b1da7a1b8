#pragma once

#include "engine/math/Vector2.h"
#include "engine/reflect/EnumNames.h"

namespace engine {

// Began: went down this frame. Moved: held and moved this frame. Stationary: held, not moved.
// Ended: went up this frame (the pointer is gone next frame).
enum class PointerPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3 };
HOPLIN_ENUM(PointerPhase, Began, Moved, Stationary, Ended)

// A finger on the screen, or the mouse while its primary button is down. Positions are screen
// pixels with the origin at the top left, y growing downwards.
struct Pointer {
    int id = -1;
    Vector2 position;
    Vector2 delta;  // movement since the previous frame
    PointerPhase phase = PointerPhase::Ended;
};

}  // namespace engine
