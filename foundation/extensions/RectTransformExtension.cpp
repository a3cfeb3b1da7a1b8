/*
 * Moves a rectangle's pivot without moving the rectangle, and puts its anchors at fixed presets.
 * SetPivot does the arithmetic: it turns the pivot's travel into an offset in the rotated frame
 * and takes that off the local position. The anchor methods are one-line calls to a shared helper
 * and differ in their four numbers. No state is kept here; all changes go to the rectangle passed
 * in.
 */
#include "foundation/extensions/RectTransformExtension.h"

#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace {

// The order is left, bottom, right, top, with y growing upward, so 1 is the top edge. An equal
// minimum and maximum pin that axis to one line; 0 and 1 span it.
void SetAnchors(engine::ui::RectTransform& rect, float minX, float minY, float maxX, float maxY) {
    rect.SetAnchors({minX, minY}, {maxX, maxY});
}

// The world rotation about z in radians, from degrees normalised to [0, 360).
float WorldRotationZ(const engine::Transform& transform) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below, about 4.71
    // radians.
    float degrees = std::fmod(transform.EulerAngles().z, 360.0f);
    if (degrees < 0.0f) {
        degrees += 360.0f;
    }
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

}  // namespace

void RectTransformExtension::SetPivot(engine::ui::RectTransform& rect, engine::Vector2 newPivot) {
    engine::Transform& transform = rect.transform();
    const engine::Vector2 oldPivot = rect.Pivot();
    const engine::Vector2 size = rect.SizeDelta();
    const engine::Vector3 scale = transform.LocalScale();
    const float theta = WorldRotationZ(transform);

    // The old pivot must be read before this call, or the difference below would come out as zero.
    rect.SetPivotKeepAnchoredPosition(newPivot);

    // For a 200 by 100 rectangle at scale 1, going from pivot (0.5, 0.5) to (0, 1) gives dx = 100
    // and dy = -50.
    const float dx = (oldPivot.x - newPivot.x) * size.x * scale.x;
    const float dy = (oldPivot.y - newPivot.y) * size.y * scale.y;
    engine::Vector3 position = transform.LocalPosition();
    // Rotates the offset by theta before subtracting it. With the numbers above, no rotation moves
    // the position by (-100, +50), and 90 degrees moves it by (-50, -100), which is where the
    // turned top left corner lies.
    position.x -= dx * std::cos(theta) - dy * std::sin(theta);
    position.y -= dx * std::sin(theta) + dy * std::cos(theta);
    transform.SetLocalPosition(position);
}

void RectTransformExtension::SetTopLeftAnchor(engine::ui::RectTransform& rect) {
    SetAnchors(rect, 0.0f, 1.0f, 0.0f, 1.0f);
}
void RectTransformExtension::SetTopCenterAnchor(engine::ui::RectTransform& rect) {
    SetAnchors(rect, 0.5f, 1.0f, 0.5f, 1.0f);
}
void RectTransformExtension::SetTopRightAnchor(engine::ui::RectTransform& rect) {
    SetAnchors(rect, 1.0f, 1.0f, 1.0f, 1.0f);
}
// Both y values are 1, so only the x axis spans the parent.
void RectTransformExtension::SetTopStretchAnchor(engine::ui::RectTransform& rect) {
    SetAnchors(rect, 0.0f, 1.0f, 1.0f, 1.0f);
}
void RectTransformExtension::SetMiddleLeftAnchor(engine::ui::RectTransform& rect) {
    SetAnchors(rect, 0.0f, 0.5f, 0.0f, 0.5f);
}
void RectTransformExtension::SetMiddleCenterAnchor(engine::ui::RectTransform& rect) {
    SetAnchors(rect, 0.5f, 0.5f, 0.5f, 0.5f);
}
void RectTransformExtension::SetMiddleRightAnchor(engine::ui::RectTransform& rect) {
    SetAnchors(rect, 1.0f, 0.5f, 1.0f, 0.5f);
}
void RectTransformExtension::SetMiddleStretchAnchor(engine::ui::RectTransform& rect) {
    SetAnchors(rect, 0.0f, 0.5f, 1.0f, 0.5f);
}
void RectTransformExtension::SetBottomLeftAnchor(engine::ui::RectTransform& rect) {
    SetAnchors(rect, 0.0f, 0.0f, 0.0f, 0.0f);
}
void RectTransformExtension::SetBottomCenterAnchor(engine::ui::RectTransform& rect) {
    SetAnchors(rect, 0.5f, 0.0f, 0.5f, 0.0f);
}
void RectTransformExtension::SetBottomRightAnchor(engine::ui::RectTransform& rect) {
    SetAnchors(rect, 1.0f, 0.0f, 1.0f, 0.0f);
}
void RectTransformExtension::SetBottomStretchAnchor(engine::ui::RectTransform& rect) {
    SetAnchors(rect, 0.0f, 0.0f, 1.0f, 0.0f);
}
// Here the vertical axis is the one that spans, while x stays pinned to 0.
void RectTransformExtension::SetStretchLeftAnchor(engine::ui::RectTransform& rect) {
    SetAnchors(rect, 0.0f, 0.0f, 0.0f, 1.0f);
}
void RectTransformExtension::SetStretchCenterAnchor(engine::ui::RectTransform& rect) {
    SetAnchors(rect, 0.5f, 0.0f, 0.5f, 1.0f);
}
void RectTransformExtension::SetStretchRightAnchor(engine::ui::RectTransform& rect) {
    SetAnchors(rect, 1.0f, 0.0f, 1.0f, 1.0f);
}
void RectTransformExtension::SetStretchStretchAnchor(engine::ui::RectTransform& rect) {
    SetAnchors(rect, 0.0f, 0.0f, 1.0f, 1.0f);
}
