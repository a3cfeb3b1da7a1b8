/*
 * Cuts a polygon into triangles by repeatedly removing a corner whose triangle holds no other
 * remaining corner. The corners are first put in positive-area order, which both the convexity and
 * the containment tests rely on. If a whole lap finds no such corner, the partial result is
 * replaced by a fan.
 */
#include "engine/render/PolygonTriangulation.h"

namespace engine {
namespace {

// Twice the signed area of the triangle, positive when o, a, b run in positive order: (0,0),
// (1,0), (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SignedArea(std::span<const Vector2> points) {
    float area = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i];
        const Vector2 b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Expects a positive-order triangle. Points on an edge count as inside, so a corner that merely
// touches blocks the cut.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

void AppendFan(size_t count, std::vector<std::uint32_t>& indices) {
    for (std::uint32_t i = 1; i + 1 < count; ++i)
        indices.insert(indices.end(), {0u, i, i + 1});
}

}  // namespace

void TriangulateSimplePolygon(std::span<const Vector2> points, std::vector<std::uint32_t>& indices) {
    const size_t n = points.size();
    if (n < 3)
        return;
    // Work on a counter-clockwise (positive area) order of the remaining corners.
    thread_local std::vector<std::uint32_t> ring;
    ring.resize(n);
    const bool positive = SignedArea(points) >= 0.0f;
    for (std::uint32_t i = 0; i < n; ++i)
        ring[i] = positive ? i : static_cast<std::uint32_t>(n - 1 - i);

    // Marks where this call's triangles begin, so the fallback discards only those and keeps what
    // the caller already had.
    const size_t start = indices.size();
    size_t i = 0;
    size_t misses = 0;
    // Misses count failures in a row, so the loop ends after a fruitless lap. A positive-order
    // square 0..3 yields 3, 0, 1 and leaves 1, 2, 3 for the final triangle.
    while (ring.size() > 3 && misses <= ring.size()) {
        const size_t m = ring.size();
        const std::uint32_t ia = ring[(i + m - 1) % m];
        const std::uint32_t ib = ring[i % m];
        const std::uint32_t ic = ring[(i + 1) % m];
        const Vector2 a = points[ia];
        const Vector2 b = points[ib];
        const Vector2 c = points[ic];
        // Strict, so reflex and collinear corners are never cut here.
        bool ear = Cross(a, b, c) > 0.0f;
        for (size_t k = 0; ear && k < m; ++k) {
            const std::uint32_t other = ring[k];
            if (other != ia && other != ib && other != ic && InTriangle(points[other], a, b, c))
                ear = false;
        }
        if (ear) {
            indices.insert(indices.end(), {ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % m));
            misses = 0;
        } else {
            ++i;
            ++misses;
        }
    }
    if (ring.size() == 3) {
        indices.insert(indices.end(), {ring[0], ring[1], ring[2]});
        return;
    }
    indices.resize(start);  // not simple: draw a fan rather than nothing
    AppendFan(n, indices);
}

}  // namespace engine
