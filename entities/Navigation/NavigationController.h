#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Singleton.h"
#include "engine/physics/LayerMask.h"
#include "engine/reflect/EnumNames.h"
#include "entities/Navigation/NavigationGraph.h"
#include "entities/Navigation/NavigationPointView.h"
#include "foundation/containers/SpatialHashGrid.h"
#include "foundation/physics/PhysicsLayers.h"

// The single owner of the navigation graph. Movers go straight where the way is clear and fall
// back on the graph when a wall ("Unwalkable" colliders) blocks the straight line: the nearest
// reachable points of both ends, A* between them, and the first hop. Also serves a few
// scripted point sequences by name.
//
// Main thread only; the candidate list, hit buffer and search state are shared by all callers
// and valid only within one call.
class NavigationController : public engine::Singleton<NavigationController> {
    HOPLIN_COMPONENT(NavigationController)
public:
    enum class PathType : int {
        None = 0,
        FlyPathRoom3Surfing = 1,
        FlyPathRoom3Room2Room1 = 2,
        FlyPathRoom3Room1Room2 = 3,
        NanoBotPathRoom4 = 4,
        TinyTimPath = 5,
        Room6BossPath = 6,
    };
    HOPLIN_NESTED_ENUM(PathType, None, FlyPathRoom3Surfing, FlyPathRoom3Room2Room1, FlyPathRoom3Room1Room2,
                       NanoBotPathRoom4, TinyTimPath, Room6BossPath)

    // A destination this close is answered as it is, without a cast.
    static constexpr float kArrivedDistance = 1.0f;
    // The clearance cast of full routes.
    static constexpr float kRouteCircleRadius = 5.0f;
    // A mover this close to a scripted point moves on to the next.
    static constexpr float kScriptedPointReach = 3.0f;

    template <class V>
    void Fields(V& v) {
        Component::Fields(v);
        v("_navigationPointList", _navigationPointList);
        v("_searchRadius", _searchRadius);
        v("room4PathList", room4PathList);
        v("room3SurfingPathList", room3SurfingPathList);
        v("tinyTimPathList", tinyTimPathList);
        v("room6BossPathList", room6BossPathList);
        v("_wayWidth", _wayWidth);
        v("_navigationPointName", _navigationPointName);
        v("_kCircleRadius", _kCircleRadius);
        v("_unwalkableLayer", _unwalkableLayer);
    }

    void Awake() override;

    // Where a mover at `currentPosition` should head now on its way to `destinationPosition`.
    engine::Vector2 GetNextNodePosition(engine::Vector2 currentPosition, engine::Vector2 destinationPosition);
    // A full route from one position to another; empty when no route is found (the
    // straight way, when clear, is the two ends).
    std::vector<engine::Vector2> FindPath(engine::Vector2 currentPosition,
                                          engine::Vector2 destinationPosition);
    // The same into a list the caller keeps, so repeated routes allocate nothing.
    void FindPath(engine::Vector2 currentPosition, engine::Vector2 destinationPosition,
                  std::vector<engine::Vector2>& route);
    NavigationPointView* GetNearestNavPoint(engine::Vector2 targetPosition, bool ignoreBlock);
    NavigationPointView* GetNearestNavPoint(const engine::Transform& target) {
        const engine::Vector3 p = target.Position();
        return GetNearestNavPoint({p.x, p.y}, false);
    }
    // A* between points; empty when either end is missing or no route exists.
    std::vector<NavigationPointView*> FindPathOptimized(const NavigationPointView* start,
                                                        const NavigationPointView* goal);
    // The same into a buffer the caller keeps, so repeated searches allocate nothing.
    bool FindPathOptimized(const NavigationPointView* start, const NavigationPointView* goal,
                           std::vector<int>& pointIndices);
    static float HeuristicSqr(engine::Vector2 a, engine::Vector2 b) {
        return AStarSearch::HeuristicSqr(a, b);
    }

    // Scripted paths. A path type without an entry logs an error and answers an empty path or
    // no transform.
    std::vector<engine::Vector2> GetPath(PathType type) const;
    engine::Transform* GetNearestTransform(PathType type, engine::Vector2 position) const;
    engine::Transform* GetDestinationTransform(PathType type, engine::Transform* transform) const;
    engine::Transform* GetNextNodeTransform(PathType type, engine::Transform* previousTransform,
                                            engine::Vector2 currentPosition) const;
    engine::Vector2 GetNextNodePosition(PathType type, engine::Vector2 position) const;

    int PointCount() const { return graph_.PointCount(); }
    NavigationPointView* PointAt(int index) const;
    int IndexOf(const NavigationPointView* point) const;
    const NavigationGraph& Graph() const { return graph_; }
    // The points without neighbours; the start-up check reports each.
    std::vector<const NavigationPointView*> PointsWithoutNeighbours() const;
    // Rebuilds the grid and graph from the point list (after tools change the points).
    void Rebuild();
    void SetNavigationPoints(std::vector<NavigationPointView*> points, float searchRadius);

private:
    const std::vector<engine::TransformRef>* PathList(PathType type) const;
    bool Blocked(engine::Vector2 from, engine::Vector2 to) const;
    // Of _candidates, the nearest to the target with a clear way to it (the first scanned
    // among equals); null when none has.
    NavigationPointView* NearestReachableCandidate(engine::Vector2 targetPosition, bool ignoreBlock);
    NavigationPointView* NearestReachableInScanOrder(engine::Vector2 targetPosition, bool ignoreBlock) const;

    std::vector<engine::Ref<NavigationPointView>> _navigationPointList;
    float _searchRadius = 40.0f;
    std::vector<engine::TransformRef> room4PathList;
    std::vector<engine::TransformRef> room3SurfingPathList;
    std::vector<engine::TransformRef> tinyTimPathList;
    std::vector<engine::TransformRef> room6BossPathList;
    float _wayWidth = 2.5f;
    std::string _navigationPointName = "NavigationPoint";
    float _kCircleRadius = 2.5f;
    // The physics layer of walls ("Unwalkable").
    int _unwalkableLayer = PhysicsLayers::kWall;

    SpatialHashGrid<NavigationPointView> _grid{40.0f};
    std::vector<NavigationPointView*> _candidates;
    std::vector<std::pair<float, NavigationPointView*>> nearestFirst_;  // squared distance, point
    std::vector<NavigationPointView*> points_;
    NavigationGraph graph_;
    AStarSearch search_;
    std::vector<int> pathScratch_;
};
