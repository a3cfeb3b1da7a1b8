/*
 * Cuts convex polygons against the edges of another convex polygon, keeping either what lies
 * inside it or what lies outside. Both operations walk the edges and reduce a working polygon one
 * half plane at a time, swapping two caller-owned buffers instead of allocating new ones.
 * Subtraction reads its pieces from one buffer pair in ConvexPieces while writing the results to
 * the other.
 */
#include "engine/render/ConvexClip.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// The sum of the cross products is twice the signed area, and only its sign matters. The square
// (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1; the reverse winding gives -1. Multiplying by
// this sign makes the inside positive for both windings.
float Orientation(std::span<const Vector2> convex) {
    float area = 0.0f;
    for (size_t i = 0; i < convex.size(); ++i)
        area += Cross(convex[i], convex[(i + 1) % convex.size()]);
    return area >= 0.0f ? 1.0f : -1.0f;
}

DrawVertex Interpolate(const DrawVertex& a, const DrawVertex& b, float t) {
    return {Vector2::Lerp(a.position, b.position, t), Color::Lerp(a.color, b.color, t),
            Vector2::Lerp(a.uv, b.uv, t)};
}

// The half plane left of edge (from -> to) for positive orientation; `keepInside` false keeps
// the other side.
struct HalfPlane {
    Vector2 from;
    Vector2 to;
    float sign;
    bool keepInside;

    float Side(Vector2 p) const {
        const float side = Cross(to - from, p - from) * sign;
        return keepInside ? side : -side;
    }
};

// Walks the polygon's edges, keeping the corners on the wanted side and adding a point where an
// edge crosses the line. `out` must not be the buffer behind `in`, since it is cleared first.
void ClipHalfPlane(std::span<const DrawVertex> in, const HalfPlane& plane, std::vector<DrawVertex>& out) {
    out.clear();
    const size_t n = in.size();
    for (size_t i = 0; i < n; ++i) {
        const DrawVertex& current = in[i];
        const DrawVertex& next = in[(i + 1) % n];
        const float sc = plane.Side(current.position);
        const float sn = plane.Side(next.position);
        if (sc >= 0.0f)
            out.push_back(current);
        // The sides differ here, so sc - sn cannot be zero. With sc = 3 and sn = -1 the cut lies
        // at t = 0.75.
        if ((sc >= 0.0f) != (sn >= 0.0f))
            out.push_back(Interpolate(current, next, sc / (sc - sn)));
    }
    if (out.size() < 3)
        out.clear();
}

}  // namespace

void ConvexPieces::Reset(std::span<const DrawVertex> polygon) {
    vertices_.assign(polygon.begin(), polygon.end());
    starts_.assign(1, 0);
}

std::span<const DrawVertex> ConvexPieces::Piece(size_t index) const {
    const size_t begin = starts_[index];
    // The last piece has no following start, so it runs to the end of the vertices.
    const size_t end = index + 1 < starts_.size() ? starts_[index + 1] : vertices_.size();
    return std::span<const DrawVertex>(vertices_).subspan(begin, end - begin);
}

void ConvexPieces::BeginRewrite() {
    nextVertices_.clear();
    nextStarts_.clear();
}

void ConvexPieces::AddNext(std::span<const DrawVertex> polygon) {
    if (polygon.size() < 3)
        return;
    nextStarts_.push_back(static_cast<std::uint32_t>(nextVertices_.size()));
    nextVertices_.insert(nextVertices_.end(), polygon.begin(), polygon.end());
}

void ConvexPieces::EndRewrite() {
    // The old buffers become the next rewrite's targets and keep their capacity. Spans from
    // Piece() must not be used past this point.
    vertices_.swap(nextVertices_);
    starts_.swap(nextStarts_);
}

void ClipToInside(std::span<const DrawVertex> polygon, std::span<const Vector2> convex,
                  std::vector<DrawVertex>& out, std::vector<DrawVertex>& scratch) {
    out.assign(polygon.begin(), polygon.end());
    const float sign = Orientation(convex);
    for (size_t e = 0; e < convex.size() && !out.empty(); ++e) {
        ClipHalfPlane(out, {convex[e], convex[(e + 1) % convex.size()], sign, true}, scratch);
        out.swap(scratch);
    }
}

void SubtractConvex(ConvexPieces& pieces, std::span<const Vector2> convex, std::vector<DrawVertex>& remaining,
                    std::vector<DrawVertex>& outside) {
    const float sign = Orientation(convex);
    pieces.BeginRewrite();
    for (size_t p = 0; p < pieces.Count(); ++p) {
        const std::span<const DrawVertex> piece = pieces.Piece(p);
        remaining.assign(piece.begin(), piece.end());
        // The part outside this edge is finished and stored; only the part inside goes on to the
        // next edge, so the stored pieces do not overlap. What is left after the last edge lies
        // inside all of them and is dropped.
        for (size_t e = 0; e < convex.size() && !remaining.empty(); ++e) {
            const Vector2 from = convex[e];
            const Vector2 to = convex[(e + 1) % convex.size()];
            ClipHalfPlane(remaining, {from, to, sign, false}, outside);
            pieces.AddNext(outside);
            ClipHalfPlane(remaining, {from, to, sign, true}, outside);
            remaining.swap(outside);
        }
    }
    pieces.EndRewrite();
}

}  // namespace engine
