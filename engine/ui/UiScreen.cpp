/*
 * Converts between y-down screen points and y-up overlay points by mirroring y about the surface
 * height: at 1080 high, 100 becomes 980 in either direction.
 */
#include "engine/ui/UiScreen.h"

#include "engine/render/RenderSystem.h"

namespace engine::ui {

Vector2 ScreenSize() {
    const RenderSystem& render = RenderSystem::Get();
    return {static_cast<float>(render.ScreenWidth()), static_cast<float>(render.ScreenHeight())};
}

Vector2 OverlayFromScreen(Vector2 screenPoint) {
    return {screenPoint.x, ScreenSize().y - screenPoint.y};
}

Vector2 ScreenFromOverlay(Vector2 overlayPoint) {
    return {overlayPoint.x, ScreenSize().y - overlayPoint.y};
}

}  // namespace engine::ui
