#pragma once

#include <vector>

#include "engine/ui/events/PointerSource.h"

namespace engine::ui {

// Pointers driven by code, for tests and headless runs: press, move and release fingers or the
// mouse; each frame the event system reads their current state. A released finger is reported
// once, unpressed, and then leaves.
class ScriptedPointers : public PointerSource {
public:
    void Press(int id, Vector2 screenPoint, bool touch = true);
    void MoveTo(int id, Vector2 screenPoint);
    void Release(int id);
    // A mouse at a point without a button down (hover).
    void Hover(int id, Vector2 screenPoint);
    void ReadPointers(std::vector<PointerSample>& out) override;

private:
    PointerSample* Find(int id);
    std::vector<PointerSample> pointers_;
    std::vector<int> leaving_;
};

}  // namespace engine::ui
