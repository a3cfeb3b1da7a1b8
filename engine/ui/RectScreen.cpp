/*
 * Builds one affine map from a rectangle's local frame to screen pixels, used forwards for points
 * and bounds and inverted for hit tests. The map is built anew on each call, so nothing is kept
 * here.
 */
#include "engine/ui/RectScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiScreen.h"

namespace engine::ui {
namespace {
Affine2 LocalToScreen(const RectTransform& rect) {
    Canvas* canvas = rect.gameObject().GetComponentInParent<Canvas>();
    // Without a canvas only y is flipped, from y-up world to y-down screen: on a screen 600 high,
    // world y 100 becomes 500.
    const Affine2 worldToScreen = canvas ? canvas->RootCanvas().WorldToScreen()
                                         : Affine2{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, ScreenSize().y};
    return worldToScreen * LocalToWorldAffine(rect.transform());
}
}  // namespace

Vector2 ScreenToLocalPoint(const RectTransform& rect, Vector2 screenPoint) {
    return LocalToScreen(rect).Inverse().Apply(screenPoint);
}

Vector2 LocalToScreenPoint(const RectTransform& rect, Vector2 localPoint) {
    return LocalToScreen(rect).Apply(localPoint);
}

RectF ScreenRectOf(const RectTransform& rect) {
    return BoundsAfter(LocalToScreen(rect), rect.Rect());
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    return RectContainsInclusive(rect.Rect(), ScreenToLocalPoint(rect, screenPoint));
}

}  // namespace engine::ui
