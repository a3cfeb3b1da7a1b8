/*
 * Answers where a mover should go next: a clearance cast comes first, and a graph search follows
 * when the cast hits a wall. Rebuild files the points in one shared order, in points_, in the
 * graph and as an index on each point, so an index found by the search can be turned back into a
 * point or a position. A graph request snaps both ends to points through GetNearestNavPoint, then
 * searches between them. The scripted sequences use neither grid nor graph, only the transform
 * lists that PathList picks.
 */
#include "entities/Navigation/NavigationController.h"

#include <cmath>
#include <iterator>
#include <limits>

#include "devtools/logging/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"

HOPLIN_REGISTER_COMPONENT(NavigationController);

namespace {

engine::Vector2 Planar(engine::Vector3 v) {
    return {v.x, v.y};
}

}  // namespace

void NavigationController::Awake() {
    // Comes before any building because Rebuild writes indices into the points themselves: a
    // controller that went on after a failed claim could overwrite those of the one in charge.
    if (!ClaimInstance()) {
        return;
    }
    points_.clear();
    for (const auto& point : _navigationPointList) {
        // Empty references are dropped here because Rebuild dereferences each entry. Indices
        // therefore follow the filtered list: when the second of three references is empty, the
        // third point gets index 1.
        if (NavigationPointView* view = point.Get()) {
            points_.push_back(view);
        }
    }
    Rebuild();
    for (const NavigationPointView* point : PointsWithoutNeighbours()) {
        Debug::LogWarning("Content: navigation point " + point->gameObject().Name() + " (id " +
                          std::to_string(point->ID()) + ") has no neighbours");
    }
}

// Takes the list as it stands, without the filtering Awake does, so it must hold no null. The
// points are not owned and have to outlive their use here.
void NavigationController::SetNavigationPoints(std::vector<NavigationPointView*> points, float searchRadius) {
    points_ = std::move(points);
    _searchRadius = searchRadius;
    Rebuild();
}

void NavigationController::Rebuild() {
    // A zero or negative radius gives the grid 1 instead; queries still pass _searchRadius itself.
    _grid = SpatialHashGrid<NavigationPointView>(_searchRadius > 0.0f ? _searchRadius : 1.0f);
    _grid.Rebuild(points_);
    std::vector<engine::Vector2> positions;
    positions.reserve(points_.size());
    // All indices are set before any neighbour is looked up. In a single loop, a link to a point
    // later in the list would find an unset or old index and be lost.
    for (std::size_t i = 0; i < points_.size(); ++i) {
        points_[i]->SetGraphIndex(static_cast<int>(i));
        positions.push_back(points_[i]->Position());
    }
    std::vector<std::vector<int>> neighbours(points_.size());
    int edges = 0;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        for (const auto& neighbour : points_[i]->NeighbourList()) {
            // A neighbour that is null or not in points_ gets -1 and its link is left out, so each
            // target stored in the graph is a valid index.
            const int index = IndexOf(neighbour.Get());
            if (index >= 0) {
                neighbours[i].push_back(index);
                ++edges;
            }
        }
    }
    graph_.Build(positions, neighbours);
    // Sized for the largest case, in which all points are candidates or lie on one path.
    _candidates.reserve(points_.size());
    nearestFirst_.reserve(points_.size());
    pathScratch_.reserve(points_.size());
    search_.Reserve(static_cast<int>(points_.size()), edges);
}

NavigationPointView* NavigationController::PointAt(int index) const {
    return index >= 0 && index < static_cast<int>(points_.size()) ? points_[static_cast<std::size_t>(index)]
                                                                  : nullptr;
}

// The index kept on the point may stem from an earlier list, so it counts only if that place still
// holds this very point. A point with index 7 that is absent from a new list of 5 gives PointAt(7)
// null, hence -1.
int NavigationController::IndexOf(const NavigationPointView* point) const {
    if (point == nullptr) {
        return -1;
    }
    const int index = point->GraphIndex();
    return PointAt(index) == point ? index : -1;
}

std::vector<const NavigationPointView*> NavigationController::PointsWithoutNeighbours() const {
    std::vector<const NavigationPointView*> lonely;
    for (int i = 0; i < graph_.PointCount(); ++i) {
        // Looks at the links that survived Rebuild, so a point whose listed neighbours are all
        // outside the list is returned too, as is one that others lead to but that leads nowhere
        // itself.
        if (graph_.NeighboursOf(i).empty()) {
            lonely.push_back(points_[static_cast<std::size_t>(i)]);
        }
    }
    return lonely;
}

bool NavigationController::Blocked(engine::Vector2 from, engine::Vector2 to) const {
    const engine::Vector2 way = to - from;
    engine::RaycastHit2D hit;
    // The length keeps the cast between the two positions, so a wall behind the target does not
    // count. Only the yes or no is used; the hit is needed just for the call.
    return engine::Physics2D::Raycast(from, way, way.Magnitude(), engine::LayerMask::Of(_unwalkableLayer),
                                      hit);
}

NavigationPointView* NavigationController::NearestReachableCandidate(engine::Vector2 targetPosition,
                                                                     bool ignoreBlock) {
    // Nearest first (scan order among equals), so that only the points nearer than the answer
    // are cast to; a distance out of float range keeps the plain scan, whose answer it decides.
    nearestFirst_.clear();
    for (NavigationPointView* candidate : _candidates) {
        const float distance = HeuristicSqr(candidate->Position(), targetPosition);
        // Squaring leaves the float range early: points 1e20 apart give 1e40, above the limit of
        // about 3.4e38.
        if (!std::isfinite(distance)) {
            return NearestReachableInScanOrder(targetPosition, ignoreBlock);
        }
        // Insertion from the back. The strict comparison stops behind an equal distance, which
        // keeps scan order: a new 4 put into 4, 9 lands between them.
        auto at = nearestFirst_.end();
        while (at != nearestFirst_.begin() && std::prev(at)->first > distance) {
            --at;
        }
        nearestFirst_.insert(at, {distance, candidate});
    }
    for (const auto& [distance, candidate] : nearestFirst_) {
        // The first clear candidate ends the loop. With candidates at 4, 9 and 16 and only the
        // first blocked, two casts are made and the third is spared. With ignoreBlock no cast is
        // made at all.
        if (ignoreBlock || !Blocked(targetPosition, candidate->Position())) {
            return candidate;
        }
    }
    return nullptr;
}

NavigationPointView* NavigationController::NearestReachableInScanOrder(engine::Vector2 targetPosition,
                                                                       bool ignoreBlock) const {
    NavigationPointView* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (NavigationPointView* candidate : _candidates) {
        const float distance = HeuristicSqr(candidate->Position(), targetPosition);
        // Tested before the cast, so a candidate that cannot win costs none. Equal distances are
        // skipped as well, which leaves the first scanned in place, matching the sorted search.
        if (distance >= bestDistance) {
            continue;
        }
        if (!ignoreBlock && Blocked(targetPosition, candidate->Position())) {
            continue;
        }
        best = candidate;
        bestDistance = distance;
    }
    return best;
}

NavigationPointView* NavigationController::GetNearestNavPoint(engine::Vector2 targetPosition,
                                                              bool ignoreBlock) {
    // Fills the shared _candidates that the next call reads; nothing that queries the grid may
    // come between them.
    _grid.QueryRadius(targetPosition, _searchRadius, _candidates);
    if (NavigationPointView* reachable = NearestReachableCandidate(targetPosition, ignoreBlock)) {
        return reachable;
    }
    // Nothing near is reachable: the nearest point of all, walls or not.
    NavigationPointView* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (NavigationPointView* point : points_) {
        const float distance = HeuristicSqr(point->Position(), targetPosition);
        // Null is the result only when no point has a distance below infinity, as with an empty
        // list.
        if (distance < bestDistance) {
            best = point;
            bestDistance = distance;
        }
    }
    return best;
}

bool NavigationController::FindPathOptimized(const NavigationPointView* start,
                                             const NavigationPointView* goal,
                                             std::vector<int>& pointIndices) {
    // Cleared before the ends are checked, so a caller's reused buffer never keeps an old path
    // after a failure.
    pointIndices.clear();
    const int from = IndexOf(start);
    const int to = IndexOf(goal);
    if (from < 0 || to < 0) {
        return false;
    }
    return search_.FindPath(graph_, from, to, pointIndices);
}

std::vector<NavigationPointView*> NavigationController::FindPathOptimized(const NavigationPointView* start,
                                                                          const NavigationPointView* goal) {
    std::vector<NavigationPointView*> path;
    // Overwrites pathScratch_, so this must not be called while another method is still reading
    // its own result from there.
    if (FindPathOptimized(start, goal, pathScratch_)) {
        for (const int index : pathScratch_) {
            path.push_back(points_[static_cast<std::size_t>(index)]);
        }
    }
    return path;
}

engine::Vector2 NavigationController::GetNextNodePosition(engine::Vector2 currentPosition,
                                                          engine::Vector2 destinationPosition) {
    const engine::Vector2 way = destinationPosition - currentPosition;
    const float distance = way.Magnitude();
    // At a distance of exactly 1 the destination is already returned.
    if (distance <= kArrivedDistance) {
        return destinationPosition;
    }
    engine::RaycastHit2D hit;
    // A circle rather than a ray, so that the way is clear for a mover's width and not just for
    // its centre.
    if (!engine::Physics2D::CircleCast(currentPosition, _kCircleRadius, way, distance,
                                       engine::LayerMask::Of(_unwalkableLayer), hit)) {
        return destinationPosition;
    }
    const NavigationPointView* start = GetNearestNavPoint(currentPosition, false);
    const NavigationPointView* goal = GetNearestNavPoint(destinationPosition, false);
    // Without a point for both ends there is nothing to head for, and the mover is told to stay
    // where it is.
    if (start == nullptr || goal == nullptr) {
        return currentPosition;
    }
    // A path of one point means both ends snapped to the same point. That case and a failed search
    // offer no hop, so the mover heads straight on although the cast was blocked.
    if (!FindPathOptimized(start, goal, pathScratch_) || pathScratch_.size() < 2) {
        return destinationPosition;
    }
    // Index 0 is the point chosen for the mover's own position, so the hop is index 1: for the
    // path 4, 7, 2 it is point 7. The position is the copy made by the last Rebuild; a point moved
    // since then needs another.
    return graph_.PositionOf(pathScratch_[1]);
}

std::vector<engine::Vector2> NavigationController::FindPath(engine::Vector2 currentPosition,
                                                            engine::Vector2 destinationPosition) {
    std::vector<engine::Vector2> route;
    FindPath(currentPosition, destinationPosition, route);
    return route;
}

void NavigationController::FindPath(engine::Vector2 currentPosition, engine::Vector2 destinationPosition,
                                    std::vector<engine::Vector2>& route) {
    route.clear();
    const engine::Vector2 way = destinationPosition - currentPosition;
    engine::RaycastHit2D hit;
    // Casts with kRouteCircleRadius, not _kCircleRadius, so with the default radii of 5 and 2.5 a
    // gap can be open to GetNextNodePosition and still send this method to the graph.
    if (!engine::Physics2D::CircleCast(currentPosition, kRouteCircleRadius, way, way.Magnitude(),
                                       engine::LayerMask::Of(_unwalkableLayer), hit)) {
        route.push_back(currentPosition);
        route.push_back(destinationPosition);
        return;
    }
    const NavigationPointView* start = GetNearestNavPoint(currentPosition, false);
    const NavigationPointView* goal = GetNearestNavPoint(destinationPosition, false);
    if (start == nullptr || goal == nullptr || !FindPathOptimized(start, goal, pathScratch_)) {
        return;
    }
    // A graph route starts at its first point, not at currentPosition as the straight one does:
    // the path 4, 7 gives the positions of 4 and 7, then the destination.
    for (const int index : pathScratch_) {
        route.push_back(graph_.PositionOf(index));
    }
    route.push_back(destinationPosition);
}

// ---------------------------------------------------------------- scripted paths

const std::vector<engine::TransformRef>* NavigationController::PathList(PathType type) const {
    // The remaining path types have no list and reach the default, which logs and returns null;
    // each caller handles that null itself.
    switch (type) {
        case PathType::NanoBotPathRoom4:
            return &room4PathList;
        case PathType::FlyPathRoom3Surfing:
            return &room3SurfingPathList;
        case PathType::TinyTimPath:
            return &tinyTimPathList;
        case PathType::Room6BossPath:
            return &room6BossPathList;
        default:
            break;
    }
    Debug::LogError("No scripted path " + std::string(engine::EnumName(type)) + "; the path is empty");
    return nullptr;
}

std::vector<engine::Vector2> NavigationController::GetPath(PathType type) const {
    std::vector<engine::Vector2> positions;
    if (const auto* list = PathList(type)) {
        for (const engine::TransformRef& point : *list) {
            // Empty references are skipped, so the result can be shorter than the list and its
            // indices need not match.
            if (point) {
                positions.push_back(Planar(point->Position()));
            }
        }
    }
    return positions;
}

// Null when the type has no list or the list holds no usable transform. Among equally near ones
// the first listed wins.
engine::Transform* NavigationController::GetNearestTransform(PathType type, engine::Vector2 position) const {
    const auto* list = PathList(type);
    if (list == nullptr) {
        return nullptr;
    }
    engine::Transform* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const engine::TransformRef& point : *list) {
        if (!point) {
            continue;
        }
        const float distance = engine::Vector2::Distance(Planar(point->Position()), position);
        if (distance < nearestDistance) {
            nearest = point.Get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

engine::Transform* NavigationController::GetDestinationTransform(PathType type,
                                                                 engine::Transform* transform) const {
    const auto* list = PathList(type);
    if (list == nullptr || list->empty()) {
        return transform;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].Get() == transform) {
            // The sequence is a loop: in a list of 4, index 3 leads to (3 + 1) % 4 = 0. A
            // transform that is not in the list is handed back unchanged below.
            return (*list)[(i + 1) % list->size()].Get();
        }
    }
    return transform;
}

engine::Transform* NavigationController::GetNextNodeTransform(PathType type,
                                                              engine::Transform* previousTransform,
                                                              engine::Vector2 currentPosition) const {
    // A mover without a previous target joins the sequence at the nearest transform; otherwise it
    // keeps its target, however near another one is.
    engine::Transform* previous =
        previousTransform != nullptr ? previousTransform : GetNearestTransform(type, currentPosition);
    if (previous == nullptr) {
        return nullptr;
    }
    // The target changes only on arrival: at distance 3 the next transform is returned, at 3.1
    // still the previous one.
    if (engine::Vector2::Distance(Planar(previous->Position()), currentPosition) <= kScriptedPointReach) {
        return GetDestinationTransform(type, previous);
    }
    return previous;
}

engine::Vector2 NavigationController::GetNextNodePosition(PathType type, engine::Vector2 position) const {
    // Keeps no progress between calls: it goes to the successor of the nearest transform, whatever
    // the distance. With no transform to go to, the given position comes back.
    const engine::Transform* next = GetDestinationTransform(type, GetNearestTransform(type, position));
    return next != nullptr ? Planar(next->Position()) : position;
}
