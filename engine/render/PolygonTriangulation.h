#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

// Appends triangles (index triples into `points`) covering a simple polygon of either winding,
// by ear clipping. Degenerate or self-intersecting input still yields a fan so that something
// is drawn.
void TriangulateSimplePolygon(std::span<const Vector2> points, std::vector<std::uint32_t>& indices);

}  // namespace engine
