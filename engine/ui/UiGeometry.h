#pragma once

#include <algorithm>
#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/render/Affine2.h"
#include "engine/render/RectF.h"
#include "engine/render/TransformAffine.h"

namespace engine::ui {

// UI rectangles live in a y-up frame (the component engine's convention): RectF's x and y are
// the lower-left corner, so "Bottom()" of a RectF is its top edge here. Only screen rectangles
// handed to the draw list are y-down.
inline constexpr RectF RectFromMinMax(Vector2 min, Vector2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}
inline constexpr Vector2 RectMin(const RectF& r) {
    return {r.x, r.y};
}
inline constexpr Vector2 RectMax(const RectF& r) {
    return {r.Right(), r.Bottom()};
}
// Edges included, so a point on the border of two touching rectangles hits both.
inline constexpr bool RectContainsInclusive(const RectF& r, Vector2 p) {
    return p.x >= r.x && p.x <= r.Right() && p.y >= r.y && p.y <= r.Bottom();
}

inline Vector2 Xy(Vector3 v) {
    return {v.x, v.y};
}

// Corners of a rectangle in the order lower-left, upper-left, upper-right, lower-right.
inline std::array<Vector2, 4> CornersOf(const RectF& r) {
    return {Vector2{r.x, r.y}, Vector2{r.x, r.Bottom()}, Vector2{r.Right(), r.Bottom()},
            Vector2{r.Right(), r.y}};
}

// Axis-aligned bounds of `r` after `map`.
inline RectF BoundsAfter(const Affine2& map, const RectF& r) {
    const auto corners = CornersOf(r);
    Vector2 lo = map.Apply(corners[0]);
    Vector2 hi = lo;
    for (const Vector2& c : corners) {
        const Vector2 p = map.Apply(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return RectFromMinMax(lo, hi);
}

}  // namespace engine::ui
