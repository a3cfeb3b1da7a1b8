#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

// The two edges of a wide polyline: for point i, out[2i] is on its left and out[2i + 1] on its
// right, half the point's width away, with mitred corners (a miter never grows past twice the
// width). `widths` gives one width per point; otherwise `width` is used everywhere.
void BuildPolylineStrip(std::span<const Vector2> points, std::span<const float> widths, float width,
                        bool closed, std::vector<Vector2>& out);
// Two triangles per segment over the strip's vertices (2 per point, as above).
void AppendPolylineStripIndices(std::uint32_t pointCount, bool closed, std::vector<std::uint32_t>& indices);

}  // namespace engine
