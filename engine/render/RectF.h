#pragma once

#include <algorithm>

#include "engine/math/Vector2.h"

namespace engine {

// An axis-aligned rectangle in screen pixels (origin top-left, y down) or any other 2D frame.
struct RectF {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool IsEmpty() const { return width <= 0.0f || height <= 0.0f; }
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom();
    }
    constexpr bool operator==(const RectF&) const = default;

    // Empty (zero size) when the two do not overlap.
    static constexpr RectF Intersection(const RectF& a, const RectF& b) {
        const float left = std::max(a.x, b.x);
        const float top = std::max(a.y, b.y);
        const float right = std::min(a.Right(), b.Right());
        const float bottom = std::min(a.Bottom(), b.Bottom());
        return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
};

}  // namespace engine
