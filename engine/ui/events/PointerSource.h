#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace engine::ui {

// One pointer's state in the current frame, in screen points (top-left origin pixels).
struct PointerSample {
    int id = 0;
    Vector2 position;
    bool pressed = false;
    // A finger leaves when lifted (hover ends); the mouse stays and keeps hovering.
    bool touch = true;
};

// Where the event system reads pointers from each frame: the engine's input (through an adapter)
// or a script in tests. A pointer that is no longer listed has gone away.
class PointerSource {
public:
    virtual ~PointerSource() = default;
    virtual void ReadPointers(std::vector<PointerSample>& out) = 0;
};

}  // namespace engine::ui
