/*
 * Turns a screen size into a canvas scale factor by the chosen mode, with 1 as the fallback where
 * a checked input is not positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

HOPLIN_REGISTER_COMPONENT(CanvasScaler);

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor > 0.0f ? scaleFactor : 1.0f;
        case ScaleMode::ConstantPhysicalSize:
            return defaultSpriteDpi > 0.0f ? screenDpi / defaultSpriteDpi : 1.0f;
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    // Keeps the divisions and logarithms below to positive numbers.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f)
        return 1.0f;
    const float byWidth = screenSize.x / referenceResolution.x;
    const float byHeight = screenSize.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms lets opposite ratios cancel: with ratios 2 and 0.5 and a match of 0.5
    // the sum is 1 + (-1 - 1) * 0.5 = 0, so the factor is 1, where a plain average gives 1.25.
    const float logWeighted = std::log2(byWidth) + (std::log2(byHeight) - std::log2(byWidth)) * match;
    return std::pow(2.0f, logWeighted);
}

}  // namespace engine::ui
