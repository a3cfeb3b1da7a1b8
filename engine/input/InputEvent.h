#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

enum class InputEventKind { PointerDown, PointerMove, PointerUp, Back };

// One raw input event as a device or a script reports it. Pointer positions are screen pixels,
// origin top left.
struct InputEvent {
    InputEventKind kind = InputEventKind::PointerMove;
    int pointer = 0;
    Vector2 position;
};

// An event of an input script, due at the start of the frame whose Time::FrameCount() is `frame`.
struct ScriptedInputEvent {
    std::int64_t frame = 0;
    InputEvent event;
};

}  // namespace engine
