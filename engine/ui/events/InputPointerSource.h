#pragma once

#include "engine/ui/events/PointerSource.h"

namespace engine::ui {

// The engine's input (engine/input/Input.h) as the event system's pointers: every finger, and
// the mouse while its button is held. The event system reads it when no other source is set.
class InputPointerSource : public PointerSource {
public:
    static InputPointerSource& Instance();
    void ReadPointers(std::vector<PointerSample>& out) override;
};

}  // namespace engine::ui
