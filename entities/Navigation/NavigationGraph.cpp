/*
 * Packs neighbour lists into one array and runs A* over them by index. Each FindPath calls
 * Prepare, which takes a new stamp instead of clearing the marks of the last search. Once the goal
 * is dequeued, the path is read backwards through cameFrom_ and reversed.
 */
#include "entities/Navigation/NavigationGraph.h"

#include <algorithm>

void NavigationGraph::Build(std::span<const engine::Vector2> positions,
                            std::span<const std::vector<int>> neighbours) {
    positions_.assign(positions.begin(), positions.end());
    // Starts with 0 and gains one end per point, so a point's targets lie between its own offset
    // and the next. The lists {1, 2}, {}, {0} give offsets 0, 2, 2, 3 and targets 1, 2, 0.
    offsets_.assign(1, 0);
    targets_.clear();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (i < neighbours.size()) {
            targets_.insert(targets_.end(), neighbours[i].begin(), neighbours[i].end());
        }
        offsets_.push_back(static_cast<std::uint32_t>(targets_.size()));
    }
}

void AStarSearch::Reserve(int pointCount, int edgeCount) {
    Prepare(pointCount);
    // A point is queued again when a cheaper way to it turns up, so the queue can hold more
    // entries than there are points; the edges cover these.
    open_.Reserve(static_cast<std::size_t>(pointCount + edgeCount));
}

void AStarSearch::Prepare(int pointCount) {
    const auto count = static_cast<std::size_t>(pointCount);
    // The arrays only grow. New marks are 0, which never reads as current because a stamp in use
    // is at least 1.
    if (cost_.size() < count) {
        cost_.resize(count);
        cameFrom_.resize(count);
        seen_.resize(count, 0);
        closed_.resize(count, 0);
    }
    open_.Clear();
    if (++stamp_ == 0) {  // the stamp wrapped: old marks could read as current
        std::fill(seen_.begin(), seen_.end(), 0u);
        std::fill(closed_.begin(), closed_.end(), 0u);
        stamp_ = 1;
    }
}

bool AStarSearch::FindPath(const NavigationGraph& graph, int start, int goal, std::vector<int>& path) {
    path.clear();
    const int count = graph.PointCount();
    if (start < 0 || goal < 0 || start >= count || goal >= count) {
        return false;
    }
    Prepare(count);
    const engine::Vector2 goalPosition = graph.PositionOf(goal);
    const auto at = [](int point) { return static_cast<std::size_t>(point); };
    cost_[at(start)] = 0.0f;
    seen_[at(start)] = stamp_;
    open_.Enqueue(start, 0.0f);
    while (open_.Count() > 0) {
        const int current = open_.Dequeue();
        if (current == goal) {
            for (int p = goal; p != start; p = cameFrom_[at(p)]) {
                path.push_back(p);
            }
            path.push_back(start);
            std::reverse(path.begin(), path.end());
            return true;
        }
        // An older entry of a closed point may still be dequeued; it changes nothing, since its
        // neighbours already cost no more than it can offer.
        closed_[at(current)] = stamp_;
        const engine::Vector2 here = graph.PositionOf(current);
        for (const int next : graph.NeighboursOf(current)) {
            if (Closed(next)) {
                continue;
            }
            const engine::Vector2 there = graph.PositionOf(next);
            // One hop of 10 costs 100, two hops of 5 cost 50.
            const float cost = cost_[at(current)] + HeuristicSqr(here, there);
            if (!Known(next) || cost < cost_[at(next)]) {
                seen_[at(next)] = stamp_;
                cameFrom_[at(next)] = current;
                cost_[at(next)] = cost;
                open_.Enqueue(next, cost + HeuristicSqr(there, goalPosition));
            }
        }
    }
    return false;
}
