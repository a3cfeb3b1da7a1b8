// The outline points of round shapes are exactly the cosines and sines of their angles, whether
// they come from the remembered tables (asked for twice) or are computed directly, so drawings do
// not move by a bit.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/ShapeOutlines.h"

namespace engine {
namespace {

// Gives one point per segment without repeating the first at the end; zero segments give an empty
// list.
std::vector<Vector2> DirectEllipse(Vector2 center, Vector2 radii, int segments) {
    std::vector<Vector2> out;
    for (int i = 0; i < segments; ++i) {
        // Multiplying by i before dividing is part of the expected result: another order can round
        // differently, and the comparison is exact.
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({center.x + std::cos(angle) * radii.x, center.y + std::sin(angle) * radii.y});
    }
    return out;
}

// Walks the four corner centres in the order listed, each with a quarter circle starting at pi,
// 1.5 pi, 2 pi and 2.5 pi. Both ends of an arc are included, so 8 arc segments give 4 * 9 = 36
// points.
std::vector<Vector2> DirectRoundedRect(const RectF& rect, float r, int arcSegments) {
    const Vector2 centers[4] = {{rect.x + r, rect.y + r},
                                {rect.Right() - r, rect.y + r},
                                {rect.Right() - r, rect.Bottom() - r},
                                {rect.x + r, rect.Bottom() - r}};
    const float pi = std::numbers::pi_v<float>;
    std::vector<Vector2> out;
    for (int corner = 0; corner < 4; ++corner) {
        const float start = pi + static_cast<float>(corner) * pi * 0.5f;
        for (int i = 0; i <= arcSegments; ++i) {
            const float angle = start + (pi * 0.5f) * static_cast<float>(i) / static_cast<float>(arcSegments);
            out.push_back({centers[corner].x + std::cos(angle) * r, centers[corner].y + std::sin(angle) * r});
        }
    }
    return out;
}

void ExpectSamePoints(const std::vector<Vector2>& expected, const std::vector<Vector2>& actual) {
    // A size mismatch leaves this helper at once, which keeps the loop from indexing past the
    // shorter list.
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // Plain equality instead of a float tolerance, as a difference in the last bit must fail.
        EXPECT_EQ(expected[i].x, actual[i].x) << i;
        EXPECT_EQ(expected[i].y, actual[i].y) << i;
    }
}

TEST(ShapeOutlines, PointsAreTheDirectCosinesAndSinesForEverySegmentCount) {
    for (const int segments : {0, 1, 2, 3, 8, 17, 96, 512, 513, 700}) {
        // The second round asks for the same count again, so an answer from a remembered table is
        // compared as well as a first one.
        for (int round = 0; round < 2; ++round) {
            std::vector<Vector2> ellipse;
            AppendEllipsePoints(ellipse, {1.5f, -2.0f}, {3.0f, 0.75f}, segments);
            ExpectSamePoints(DirectEllipse({1.5f, -2.0f}, {3.0f, 0.75f}, segments), ellipse);

            std::vector<Vector2> rounded;
            const RectF rect{-1.0f, 2.0f, 6.0f, 4.0f};
            AppendRoundedRectPoints(rounded, rect, 1.25f, segments);
            // With zero segments the direct version would divide zero by zero and yield NaN, which
            // equals nothing, so the call above is made but its points are not compared.
            if (segments > 0)
                ExpectSamePoints(DirectRoundedRect(rect, 1.25f, segments), rounded);
        }
    }
}

}  // namespace
}  // namespace engine
