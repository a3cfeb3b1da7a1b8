#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Bounds.h"

namespace engine {

class Renderer;

// Renderers whose world box has stayed the same for a while, filed under the cells of a uniform
// grid that the box covers, so that culling looks only at the cells the view covers instead of
// at every renderer of the world. A renderer stays filed only while its box is known not to
// change (the render system takes it out when its transform, an ancestor's or its own drawing
// inputs change), so a renderer in no visited cell is off screen.
//
// Cells hash into a fixed table of buckets: cells far apart may share one, which only adds
// candidates; callers check every candidate's box in full.
class RestingRenderers {
public:
    RestingRenderers();

    // Boxes covering more cells than this stay out of the grid (they are checked every frame).
    static constexpr int kMostCellsPerRenderer = 16;

    // The cell size is fixed while anything is filed; an empty grid takes a new one.
    void SetCellSizeIfEmpty(float cellSize);
    // False (and nothing filed) when the box covers too many cells.
    bool Add(Renderer& renderer, const Bounds& bounds);
    void Remove(Renderer& renderer);
    // Calls `visit(Renderer&)` for every filed renderer of the cells that `view` overlaps (a
    // renderer filed under several of them, or in a shared bucket, may be visited more than once).
    template <class Visit>
    void ForEachNear(const Bounds& view, Visit&& visit) const;
    std::size_t Count() const { return count_; }

    struct CellRange {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool operator==(const CellRange&) const = default;
    };
    // What ForEachNear(view) visits: the same cells give the same renderers while Version()
    // stays the same, so a caller may keep what it collected.
    struct Neighbourhood {
        bool everyBucket = false;
        CellRange cells;
        bool operator==(const Neighbourhood&) const = default;
    };
    Neighbourhood NeighbourhoodOf(const Bounds& view) const;
    // Changes whenever a renderer is filed or taken out, or the cells change size.
    std::uint64_t Version() const { return version_; }

private:
    CellRange RangeOf(const Bounds& bounds) const;
    std::size_t BucketIndex(int x, int y) const;
    std::vector<Renderer*>& Bucket(int x, int y) { return buckets_[BucketIndex(x, y)]; }
    // Every bucket when the view covers more cells than there are buckets, else none.
    bool ViewCoversAllBuckets(const Bounds& view) const;

    static constexpr std::size_t kBuckets = 4096;  // a power of two
    // Room every bucket takes up front: renderers come to rest and wake all through play, and a
    // bucket that grew mid-game would allocate in a steady frame.
    static constexpr std::size_t kBucketRoom = 16;
    std::vector<std::vector<Renderer*>> buckets_;
    float cellSize_ = 1.0f;
    std::size_t count_ = 0;
    std::uint64_t version_ = 0;
};

template <class Visit>
void RestingRenderers::ForEachNear(const Bounds& view, Visit&& visit) const {
    if (count_ == 0)
        return;
    auto visitBucket = [&visit](const std::vector<Renderer*>& bucket) {
        for (Renderer* renderer : bucket)
            visit(*renderer);
    };
    const Neighbourhood near = NeighbourhoodOf(view);
    if (near.everyBucket) {
        for (const std::vector<Renderer*>& bucket : buckets_)
            visitBucket(bucket);
        return;
    }
    const CellRange& range = near.cells;
    for (int y = range.y0; y <= range.y1; ++y)
        for (int x = range.x0; x <= range.x1; ++x)
            visitBucket(buckets_[BucketIndex(x, y)]);
}

}  // namespace engine
