#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "foundation/containers/PriorityQueue.h"

// Navigation points as the search sees them: positions and directed neighbour lists, by index.
// Built once from the scene's points; compact so a search touches little memory.
class NavigationGraph {
public:
    // Neighbours of each point, in their listed order.
    void Build(std::span<const engine::Vector2> positions, std::span<const std::vector<int>> neighbours);

    int PointCount() const { return static_cast<int>(positions_.size()); }
    engine::Vector2 PositionOf(int point) const { return positions_[static_cast<std::size_t>(point)]; }
    std::span<const int> NeighboursOf(int point) const {
        const auto p = static_cast<std::size_t>(point);
        return {targets_.data() + offsets_[p], targets_.data() + offsets_[p + 1]};
    }

private:
    std::vector<engine::Vector2> positions_;
    std::vector<std::uint32_t> offsets_;
    std::vector<int> targets_;
};

// A* over a navigation graph with squared distances as both edge cost and heuristic, so it
// prefers many short hops to few long ones. The scratch state lives in the search object and is
// stamped per search, so searches after the first allocate nothing.
class AStarSearch {
public:
    // Fills `path` start first, goal last; false (path empty) when the goal cannot be reached.
    bool FindPath(const NavigationGraph& graph, int start, int goal, std::vector<int>& path);

    static float HeuristicSqr(engine::Vector2 a, engine::Vector2 b) { return (a - b).SqrMagnitude(); }
    // Sizes the scratch state for a graph of this many points and edges, so that even the first
    // search allocates nothing.
    void Reserve(int pointCount, int edgeCount);

private:
    void Prepare(int pointCount);
    bool Known(int point) const { return seen_[static_cast<std::size_t>(point)] == stamp_; }
    bool Closed(int point) const { return closed_[static_cast<std::size_t>(point)] == stamp_; }

    PriorityQueue<int> open_;
    std::vector<float> cost_;
    std::vector<int> cameFrom_;
    std::vector<std::uint32_t> seen_;
    std::vector<std::uint32_t> closed_;
    std::uint32_t stamp_ = 0;
};
