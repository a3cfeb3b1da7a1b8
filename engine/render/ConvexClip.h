#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

struct DrawVertex;

// Convex pieces of a clipped triangle, stored flat so that clipping allocates nothing once the
// buffers have grown.
class ConvexPieces {
public:
    void Reset(std::span<const DrawVertex> polygon);
    size_t Count() const { return starts_.size(); }
    bool IsEmpty() const { return starts_.empty(); }
    std::span<const DrawVertex> Piece(size_t index) const;

    // Rewriting: pieces added after BeginRewrite replace the current set at EndRewrite.
    void BeginRewrite();
    void AddNext(std::span<const DrawVertex> polygon);
    void EndRewrite();

private:
    std::vector<DrawVertex> vertices_;
    std::vector<std::uint32_t> starts_;
    std::vector<DrawVertex> nextVertices_;
    std::vector<std::uint32_t> nextStarts_;
};

// `out` = the part of `polygon` inside the convex polygon `convex` (either winding); vertex
// colours and uvs are interpolated along cut edges. `scratch` is working space.
void ClipToInside(std::span<const DrawVertex> polygon, std::span<const Vector2> convex,
                  std::vector<DrawVertex>& out, std::vector<DrawVertex>& scratch);
// Removes the inside of `convex` from every piece: each piece becomes up to one piece per edge
// of `convex`, the parts outside that edge but inside the edges before it.
void SubtractConvex(ConvexPieces& pieces, std::span<const Vector2> convex, std::vector<DrawVertex>& remaining,
                    std::vector<DrawVertex>& outside);

}  // namespace engine
