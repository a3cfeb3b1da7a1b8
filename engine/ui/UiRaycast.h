#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace engine::ui {

class Canvas;
class Graphic;

// One object under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    Vector2 screenPosition;  // top-left origin pixels
    Vector2 worldPosition;   // the point in the canvas's world frame
    int depth = 0;           // drawing index inside its canvas; higher draws later

    const std::string& Tag() const;
    bool IsValid() const { return static_cast<bool>(gameObject); }
};

// Every raycast-target graphic under `screenPoint` (top-left origin pixels), top-most first:
// canvases by their draw order, then within a canvas the later-drawn first. Graphics under a
// canvas group that does not block raycasts, outside their masks' clips, on inactive objects or
// on canvases with raycasting off are skipped. Layout is brought up to date first.
void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);

}  // namespace engine::ui
