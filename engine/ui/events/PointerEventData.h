#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiRaycast.h"

namespace engine::ui {

// One pointer (a finger or the mouse) as the event system tracks it, handed to every handler.
// Positions are screen points (top-left origin pixels).
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;  // since the previous frame
    Vector2 pressPosition;
    RaycastResult currentRaycast;     // top-most hit under the pointer this frame
    RaycastResult pressRaycast;       // top-most hit when it was pressed
    Ref<GameObject> pointerEnter;     // the hovered object
    Ref<GameObject> pointerPress;     // the object that took the press (receives up and click)
    Ref<GameObject> rawPointerPress;  // the object hit at the press
    Ref<GameObject> pointerDrag;      // the object that receives drag events
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool pressed = false;
    bool touch = true;
    int clickCount = 0;
    double clickTime = 0.0;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
};

}  // namespace engine::ui
