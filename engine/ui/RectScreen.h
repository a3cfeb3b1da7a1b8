#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/RectF.h"

namespace engine::ui {

class RectTransform;

// Conversions between screen points (top-left origin pixels) and a RectTransform's local frame,
// through the canvas the rectangle belongs to (without a canvas the world frame is taken as the
// overlay frame).
Vector2 ScreenToLocalPoint(const RectTransform& rect, Vector2 screenPoint);
Vector2 LocalToScreenPoint(const RectTransform& rect, Vector2 localPoint);
// The screen-aligned bounds of the rectangle on screen (y down).
RectF ScreenRectOf(const RectTransform& rect);
// Edges included.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);

}  // namespace engine::ui
