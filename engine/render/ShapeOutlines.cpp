#include "engine/render/ShapeOutlines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void AppendEllipsePoints(std::vector<Vector2>& out, Vector2 center, Vector2 radii, int segments) {
    for (int i = 0; i < segments; ++i) {
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({center.x + std::cos(angle) * radii.x, center.y + std::sin(angle) * radii.y});
    }
}

void AppendRoundedRectPoints(std::vector<Vector2>& out, const RectF& rect, float radius, int arcSegments) {
    const float r = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    const Vector2 centers[4] = {{rect.x + r, rect.y + r},
                                {rect.Right() - r, rect.y + r},
                                {rect.Right() - r, rect.Bottom() - r},
                                {rect.x + r, rect.Bottom() - r}};
    const float pi = std::numbers::pi_v<float>;
    for (int corner = 0; corner < 4; ++corner) {
        const float start = pi + static_cast<float>(corner) * pi * 0.5f;
        for (int i = 0; i <= arcSegments; ++i) {
            const float angle = start + (pi * 0.5f) * static_cast<float>(i) / static_cast<float>(arcSegments);
            out.push_back({centers[corner].x + std::cos(angle) * r, centers[corner].y + std::sin(angle) * r});
        }
    }
}

int CurveSegments(float radius, float pixelsPerUnit, float fraction) {
    constexpr float kMinSegments = 8.0f;
    constexpr float kMaxSegments = 96.0f;
    const float pixels = std::max(0.0f, radius * pixelsPerUnit);
    const float full = std::clamp(std::sqrt(pixels) * 6.0f, kMinSegments, kMaxSegments);
    return std::max(2, static_cast<int>(std::ceil(full * fraction)));
}

}  // namespace engine
