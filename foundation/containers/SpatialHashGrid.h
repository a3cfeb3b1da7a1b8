#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector2.h"
#include "foundation/containers/ISpatialItem.h"

template <class T>
concept SpatialItem = requires(const T& item) {
    { item.Position() } -> std::convertible_to<engine::Vector2>;
};

// A uniform grid over positioned items for radius queries. Items are not owned. Positions are
// read when the grid is rebuilt, so an item that moves stays filed (and measured) where it was
// until the next rebuild; the navigation points that use the grid do not move.
template <SpatialItem T>
class SpatialHashGrid {
public:
    explicit SpatialHashGrid(float cellSize) : cellSize_(cellSize) {}

    float CellSize() const { return cellSize_; }

    template <class Range>
    void Rebuild(const Range& items) {
        buckets_.clear();
        for (T* item : items) {
            const engine::Vector2 position = item->Position();
            buckets_[CellOf(position)].push_back(Entry{item, position});
        }
    }

    // Fills `result` with every item within `radius` of `center` (the edge included), cell by
    // cell, columns outermost. The scan reaches ceil(radius / cell size) cells out, so only a radius
    // below minus one cell scans nothing.
    void QueryRadius(engine::Vector2 center, float radius, std::vector<T*>& result) const {
        result.clear();
        const float cells = std::ceil(radius / cellSize_);
        if (!(cells >= 0.0f)) {
            return;
        }
        const std::int64_t reach = static_cast<std::int64_t>(cells);
        const Cell middle = CellOf(center);
        const float radiusSquared = radius * radius;
        for (std::int64_t dx = -reach; dx <= reach; ++dx) {
            for (std::int64_t dy = -reach; dy <= reach; ++dy) {
                AppendWithin(Cell{middle.x + dx, middle.y + dy}, center, radiusSquared, result);
            }
        }
    }

    // Which cell a position falls in; floor rounding, so x = -0.5 with cell size 1 is cell -1.
    struct Cell {
        std::int64_t x = 0;
        std::int64_t y = 0;
        bool operator==(const Cell&) const = default;
    };

    Cell CellOf(engine::Vector2 position) const {
        return Cell{static_cast<std::int64_t>(std::floor(position.x / cellSize_)),
                    static_cast<std::int64_t>(std::floor(position.y / cellSize_))};
    }

    std::size_t OccupiedCellCount() const { return buckets_.size(); }

private:
    struct Entry {
        T* item;
        engine::Vector2 position;
    };

    struct CellHash {
        std::size_t operator()(const Cell& cell) const {
            const std::uint64_t x = static_cast<std::uint64_t>(cell.x);
            const std::uint64_t y = static_cast<std::uint64_t>(cell.y);
            return static_cast<std::size_t>((x * 0x9E3779B97F4A7C15ull) ^
                                            (y + 0x632BE59BD9B4E019ull + (x << 6)));
        }
    };

    void AppendWithin(Cell cell, engine::Vector2 center, float radiusSquared, std::vector<T*>& result) const {
        const auto bucket = buckets_.find(cell);
        if (bucket == buckets_.end()) {
            return;
        }
        for (const Entry& entry : bucket->second) {
            const float dx = entry.position.x - center.x;
            const float dy = entry.position.y - center.y;
            if (dx * dx + dy * dy <= radiusSquared) {
                result.push_back(entry.item);
            }
        }
    }

    float cellSize_;
    std::unordered_map<Cell, std::vector<Entry>, CellHash> buckets_;
};
