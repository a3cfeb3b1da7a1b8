/*
 * Files still renderers in a uniform grid whose cells are hashed into a fixed set of buckets. Add
 * enters a renderer in the bucket of each cell its box touches and stores that cell range on it,
 * and Remove walks the same range. Each change raises the version, by which the render system
 * knows that its collected list is out of date.
 */
#include "engine/render/RestingRenderers.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {

RestingRenderers::RestingRenderers() : buckets_(kBuckets) {
    for (std::vector<Renderer*>& bucket : buckets_)
        bucket.reserve(kBucketRoom);
}

void RestingRenderers::SetCellSizeIfEmpty(float cellSize) {
    // Filed ranges are counted in cells of the current size, so the size may change only while
    // nothing is filed.
    if (count_ == 0 && cellSize > 0.0f && std::isfinite(cellSize) && cellSize != cellSize_) {
        cellSize_ = cellSize;
        ++version_;
    }
}

RestingRenderers::CellRange RestingRenderers::RangeOf(const Bounds& bounds) const {
    const Vector3 lo = bounds.Min();
    const Vector3 hi = bounds.Max();
    // floor, not a bare cast, keeps negative positions apart: with cells of 2, -1 falls in cell -1
    // and 1 in cell 0.
    auto cell = [this](float v) { return static_cast<int>(std::floor(v / cellSize_)); };
    return {cell(lo.x), cell(lo.y), cell(hi.x), cell(hi.y)};
}

std::size_t RestingRenderers::BucketIndex(int x, int y) const {
    const auto ux = static_cast<std::uint32_t>(x);
    const auto uy = static_cast<std::uint32_t>(y);
    const std::uint32_t hash = ux * 73856093u ^ uy * 19349663u;
    return hash & (kBuckets - 1);
}

bool RestingRenderers::Add(Renderer& renderer, const Bounds& bounds) {
    const Vector3 lo = bounds.Min();
    const Vector3 hi = bounds.Max();
    if (!std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(hi.x) || !std::isfinite(hi.y))
        return false;
    // Both end cells count: with cells of 2, a box from -1 to 3 spans cells -1 to 1, three
    // columns. Counting in double lets an oversized box be refused before RangeOf casts to int.
    const double columns = std::floor(hi.x / cellSize_) - std::floor(lo.x / cellSize_) + 1.0;
    const double rows = std::floor(hi.y / cellSize_) - std::floor(lo.y / cellSize_) + 1.0;
    if (columns * rows > kMostCellsPerRenderer)
        return false;
    const CellRange range = RangeOf(bounds);
    for (int y = range.y0; y <= range.y1; ++y)
        for (int x = range.x0; x <= range.x1; ++x)
            Bucket(x, y).push_back(&renderer);
    renderer.restingCells_ = {range.x0, range.y0, range.x1, range.y1};
    ++count_;
    ++version_;
    return true;
}

void RestingRenderers::Remove(Renderer& renderer) {
    const auto& cells = renderer.restingCells_;
    for (int y = cells.y0; y <= cells.y1; ++y) {
        for (int x = cells.x0; x <= cells.x1; ++x) {
            std::vector<Renderer*>& bucket = Bucket(x, y);
            // Two cells of the range may share a bucket, which then holds the renderer twice; each
            // step takes out one entry.
            const auto it = std::find(bucket.begin(), bucket.end(), &renderer);
            if (it == bucket.end())
                continue;
            *it = bucket.back();
            bucket.pop_back();
        }
    }
    --count_;
    ++version_;
}

RestingRenderers::Neighbourhood RestingRenderers::NeighbourhoodOf(const Bounds& view) const {
    // A view far larger than the cells (a zoomed-out camera) or not finite visits every bucket.
    if (ViewCoversAllBuckets(view))
        return {true, {}};
    return {false, RangeOf(view)};
}

bool RestingRenderers::ViewCoversAllBuckets(const Bounds& view) const {
    const Vector3 lo = view.Min();
    const Vector3 hi = view.Max();
    const double cells = (std::floor(hi.x / cellSize_) - std::floor(lo.x / cellSize_) + 1.0) *
                         (std::floor(hi.y / cellSize_) - std::floor(lo.y / cellSize_) + 1.0);
    // Negated so that a NaN count, for which every comparison is false, also means all buckets.
    return !(cells < static_cast<double>(kBuckets));
}

}  // namespace engine
