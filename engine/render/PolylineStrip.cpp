/*
 * Widens a line of points into a strip by placing two vertices across each point, then joins
 * neighbouring pairs with triangles. The index step relies on the left, right order in which the
 * vertices are appended.
 */
#include "engine/render/PolylineStrip.h"

#include <algorithm>
#include <cmath>

namespace engine {

void BuildPolylineStrip(std::span<const Vector2> points, std::span<const float> widths, float width,
                        bool closed, std::vector<Vector2>& out) {
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const bool hasPrev = closed || i > 0;
        const bool hasNext = closed || i + 1 < n;
        const Vector2 p = points[i];
        const Vector2 inDir = hasPrev ? (p - points[(i + n - 1) % n]).Normalized() : Vector2::Zero();
        const Vector2 outDir = hasNext ? (points[(i + 1) % n] - p).Normalized() : Vector2::Zero();
        Vector2 tangent = (inDir + outDir).Normalized();
        // When the line doubles straight back the two directions cancel, so one segment's
        // direction is used instead.
        if (tangent == Vector2::Zero())
            tangent = outDir == Vector2::Zero() ? inDir : outDir;
        const Vector2 normal{-tangent.y, tangent.x};
        const Vector2 segment = outDir == Vector2::Zero() ? inDir : outDir;
        const Vector2 segmentNormal{-segment.y, segment.x};
        // Mitre factor: at a right-angle turn the cosine is about 0.707, so width 2 gives an
        // offset of 1.41 rather than 1. The floor of 0.5 limits the offset to one full width at
        // sharp turns.
        const float cosHalf = std::max(0.5f, std::abs(Vector2::Dot(normal, segmentNormal)));
        // A width list of any other length is ignored as a whole.
        const float w = widths.size() == n ? widths[i] : width;
        const Vector2 offset = normal * (w * 0.5f / cosHalf);
        out.push_back(p + offset);
        out.push_back(p - offset);
    }
}

void AppendPolylineStripIndices(std::uint32_t pointCount, bool closed, std::vector<std::uint32_t>& indices) {
    if (pointCount < 2)
        return;
    const std::uint32_t segments = closed ? pointCount : pointCount - 1;
    for (std::uint32_t i = 0; i < segments; ++i) {
        const std::uint32_t a = 2 * i;
        // The modulo joins the last point to the first in a closed strip: with 3 points the third
        // segment links vertices 4, 5 to 0, 1. Indices count from the strip's first vertex.
        const std::uint32_t b = 2 * ((i + 1) % pointCount);
        indices.insert(indices.end(), {a, b, b + 1, a, b + 1, a + 1});
    }
}

}  // namespace engine
