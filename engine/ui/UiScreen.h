#pragma once

#include "engine/math/Vector2.h"

namespace engine::ui {

// Screen points are pixels of the render surface with the origin at the top-left and y down, as
// the input and the camera give them. A screen-space canvas's own frame is y-up pixels with the
// origin at the bottom-left, so rect positions and touches compare after OverlayFromScreen.
Vector2 ScreenSize();
Vector2 OverlayFromScreen(Vector2 screenPoint);
Vector2 ScreenFromOverlay(Vector2 overlayPoint);

}  // namespace engine::ui
