#pragma once

#include "engine/math/Vector2.h"
#include "engine/reflect/EnumNames.h"

namespace engine::ui {

// The editor's anchor presets: a vertical band (top, middle, bottom, stretch) by a horizontal one
// (left, center, right, stretch).
enum class AnchorPreset : int {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    TopStretch = 3,
    MiddleLeft = 4,
    MiddleCenter = 5,
    MiddleRight = 6,
    MiddleStretch = 7,
    BottomLeft = 8,
    BottomCenter = 9,
    BottomRight = 10,
    BottomStretch = 11,
    StretchLeft = 12,
    StretchCenter = 13,
    StretchRight = 14,
    StretchAll = 15,
};
HOPLIN_ENUM(AnchorPreset, TopLeft, TopCenter, TopRight, TopStretch, MiddleLeft, MiddleCenter, MiddleRight,
            MiddleStretch, BottomLeft, BottomCenter, BottomRight, BottomStretch, StretchLeft, StretchCenter,
            StretchRight, StretchAll)

struct AnchorPair {
    Vector2 min;
    Vector2 max;
};

constexpr AnchorPair AnchorsOf(AnchorPreset preset) {
    const int index = static_cast<int>(preset);
    const int row = index / 4;     // 0 top, 1 middle, 2 bottom, 3 stretch
    const int column = index % 4;  // 0 left, 1 center, 2 right, 3 stretch
    constexpr float kSingle[3] = {0.0f, 0.5f, 1.0f};
    const float xMin = column == 3 ? 0.0f : kSingle[column];
    const float xMax = column == 3 ? 1.0f : kSingle[column];
    const float yMin = row == 3 ? 0.0f : 1.0f - kSingle[row];
    const float yMax = row == 3 ? 1.0f : 1.0f - kSingle[row];
    return {{xMin, yMin}, {xMax, yMax}};
}

// The pivot that goes with a preset: the anchored side, the centre for stretched axes.
constexpr Vector2 PivotOf(AnchorPreset preset) {
    const AnchorPair a = AnchorsOf(preset);
    return {(a.min.x + a.max.x) * 0.5f, (a.min.y + a.max.y) * 0.5f};
}

}  // namespace engine::ui
