/*
 * Computes points on ellipses and rounded rectangles by scaling and shifting points of the unit
 * circle. Up to 512 segments the unit points come from tables filled on first use; larger counts
 * compute each angle directly and store nothing. CurveSegments derives a segment count from a
 * curve's size in pixels.
 */
#include "engine/render/ShapeOutlines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
// Outlines are drawn every frame with a few segment counts, so the cosines and sines of their
// angles are computed once per count (from the same expressions, so the points are the same).
constexpr int kMostTabledSegments = 512;

// Tables indexed by segment count, where an empty one has not been computed yet. The count is the
// whole key, so an instance must serve a single angle formula; each function below has its own.
// The reference For returns is good only until a later call grows bySegments.
struct UnitPoints {
    std::vector<std::vector<Vector2>> bySegments;

    template <class Angle>
    const std::vector<Vector2>& For(int segments, int points, Angle&& angleOf) {
        if (bySegments.size() <= static_cast<size_t>(segments))
            bySegments.resize(static_cast<size_t>(segments) + 1);
        std::vector<Vector2>& table = bySegments[static_cast<size_t>(segments)];
        if (table.empty()) {
            table.reserve(static_cast<size_t>(points));
            for (int i = 0; i < points; ++i) {
                const float angle = angleOf(i);
                table.push_back({std::cos(angle), std::sin(angle)});
            }
        }
        return table;
    }
};

float EllipseAngle(int i, int segments) {
    return 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
}

// Corner by corner, each arc from its start angle through a quarter turn.
float RoundedRectAngle(int i, int arcSegments) {
    const float pi = std::numbers::pi_v<float>;
    // With arcSegments 2 each corner has 3 points, so i = 4 gives corner 1, step 1 and an angle of
    // 3/2 pi + 1/4 pi. Corner 0 starts at pi, pointing left, which fits the top-left centre that
    // AppendRoundedRectPoints lists first.
    const int corner = i / (arcSegments + 1);
    const int step = i % (arcSegments + 1);
    const float start = pi + static_cast<float>(corner) * pi * 0.5f;
    return start + (pi * 0.5f) * static_cast<float>(step) / static_cast<float>(arcSegments);
}
}  // namespace

void AppendEllipsePoints(std::vector<Vector2>& out, Vector2 center, Vector2 radii, int segments) {
    if (segments <= 0)
        return;
    if (segments > kMostTabledSegments) {
        for (int i = 0; i < segments; ++i) {
            const float angle = EllipseAngle(i, segments);
            out.push_back({center.x + std::cos(angle) * radii.x, center.y + std::sin(angle) * radii.y});
        }
        return;
    }
    static UnitPoints unit;
    for (const Vector2 p :
         unit.For(segments, segments, [segments](int i) { return EllipseAngle(i, segments); }))
        out.push_back({center.x + p.x * radii.x, center.y + p.y * radii.y});
}

void AppendRoundedRectPoints(std::vector<Vector2>& out, const RectF& rect, float radius, int arcSegments) {
    // A 100 by 40 rectangle with radius 30 gets 20, and its corner centres then meet in pairs.
    const float r = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    const Vector2 centers[4] = {{rect.x + r, rect.y + r},
                                {rect.Right() - r, rect.y + r},
                                {rect.Right() - r, rect.Bottom() - r},
                                {rect.x + r, rect.Bottom() - r}};
    const int points = 4 * (arcSegments + 1);
    // A negative count must not index the table; it makes `points` zero or less, so this loop adds
    // nothing.
    if (arcSegments < 0 || arcSegments > kMostTabledSegments) {
        for (int i = 0; i < points; ++i) {
            const float angle = RoundedRectAngle(i, arcSegments);
            const Vector2 c = centers[i / (arcSegments + 1)];
            out.push_back({c.x + std::cos(angle) * r, c.y + std::sin(angle) * r});
        }
        return;
    }
    static UnitPoints unit;
    const std::vector<Vector2>& table =
        unit.For(arcSegments, points, [arcSegments](int i) { return RoundedRectAngle(i, arcSegments); });
    for (int i = 0; i < points; ++i) {
        const Vector2 c = centers[i / (arcSegments + 1)];
        const Vector2 p = table[static_cast<size_t>(i)];
        out.push_back({c.x + p.x * r, c.y + p.y * r});
    }
}

int CurveSegments(float radius, float pixelsPerUnit, float fraction) {
    constexpr float kMinSegments = 8.0f;
    constexpr float kMaxSegments = 96.0f;
    const float pixels = std::max(0.0f, radius * pixelsPerUnit);
    // The count grows with the square root of the radius in pixels: 100 pixels give 60 segments
    // for a full turn and 15 for a quarter. The limits act before `fraction`, so a tiny quarter
    // arc gets 8 * 0.25 = 2.
    const float full = std::clamp(std::sqrt(pixels) * 6.0f, kMinSegments, kMaxSegments);
    return std::max(2, static_cast<int>(std::ceil(full * fraction)));
}

}  // namespace engine
