#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/RectF.h"

namespace engine {

// Outline points of the round shapes, shared by the tessellator and the mask builder so that a
// mask cuts exactly along what the same sprite draws.
void AppendEllipsePoints(std::vector<Vector2>& out, Vector2 center, Vector2 radii, int segments);
// Four quarter arcs of `arcSegments` each; the radius is held to half the shorter side.
void AppendRoundedRectPoints(std::vector<Vector2>& out, const RectF& rect, float radius, int arcSegments);
// Segments for a curve of `radius` units drawn at `pixelsPerUnit`, times `fraction` of a turn.
int CurveSegments(float radius, float pixelsPerUnit, float fraction);

}  // namespace engine
