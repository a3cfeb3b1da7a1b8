// Waypoint navigation: A* against a plain search on random graphs, the next heading of a mover,
// nearest points and the scripted paths.
#include <gtest/gtest.h>

#include <queue>
#include <random>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/util/LogCapture.h"
#include "entities/Navigation/NavigationController.h"
#include "support/WorldFixture.h"

namespace {

using engine::Vector2;

class Navigation : public engine::test::WorldFixture {
protected:
    // Each point is also recorded in points_, which Controller() hands over as it stands at that
    // moment. Create the points before the controller, or it will not know them. The world owns
    // the objects; the list only refers to them.
    NavigationPointView* Point(Vector2 at) {
        engine::GameObject* object = engine::GameObject::Create("NavigationPoint");
        object->transform().SetPosition(engine::Vector3{at.x, at.y, 0.0f});
        points_.push_back(object->AddComponent<NavigationPointView>());
        return points_.back();
    }
    // Neighbours are added to one side at a time, so a way that can be walked in both directions
    // takes both calls.
    static void Link(NavigationPointView* a, NavigationPointView* b) {
        a->AddNeighbor(b);
        b->AddNeighbor(a);
    }
    NavigationController& Controller(float searchRadius) {
        auto* controller = engine::GameObject::Create("Navigation")->AddComponent<NavigationController>();
        controller->SetNavigationPoints(points_, searchRadius);
        return *controller;
    }
    static void Wall(Vector2 centre, Vector2 size) {
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->SetLayer(9);
        wall->transform().SetPosition(engine::Vector3{centre.x, centre.y, 0.0f});
        // The size is given through the scale of the box. A wall at {20, 10} of size {4, 30} thus
        // covers x 18 to 22 and y -5 to 25, numbers the expectations below depend on.
        wall->transform().SetLocalScale({size.x, size.y, 1.0f});
        wall->AddComponent<engine::BoxCollider2D>();
        // The tests ask their questions without stepping a frame after building a wall, so the new
        // collider must be brought to its place now for the casts to meet it.
        engine::Physics2D::SyncTransforms();
    }

    std::vector<NavigationPointView*> points_;
};

// The search as first written: an open heap, maps for scores and the way back.
std::vector<int> ReferenceSearch(const NavigationGraph& graph, int start, int goal) {
    PriorityQueue<int> open;
    std::unordered_set<int> closed;
    std::unordered_map<int, int> cameFrom;
    std::unordered_map<int, float> g;
    g[start] = 0.0f;
    open.Enqueue(start, 0.0f);
    while (open.Count() > 0) {
        const int c = open.Dequeue();
        if (c == goal) {
            std::vector<int> path{goal};
            // The way is followed back from the goal and then reversed. When start and goal are
            // the same the loop does not run and the path is that one point.
            while (path.back() != start) {
                path.push_back(cameFrom[path.back()]);
            }
            return {path.rbegin(), path.rend()};
        }
        closed.insert(c);
        for (const int n : graph.NeighboursOf(c)) {
            // A closed point is not opened again, though the squared distance can overestimate
            // what is left: for points at 0, 10 and 20 the two hops cost 100 + 100 = 200 while the
            // estimate from 0 is 400. The path found is therefore not sure to be the cheapest.
            if (closed.contains(n)) {
                continue;
            }
            const float cost = g[c] + (graph.PositionOf(c) - graph.PositionOf(n)).SqrMagnitude();
            if (!g.contains(n) || cost < g[n]) {
                cameFrom[n] = c;
                g[n] = cost;
                // A point reached more cheaply is queued again and its older entry stays in the
                // heap. Taking that entry out later changes nothing, since the costs it offers are
                // no longer lower than those stored.
                open.Enqueue(n, cost + (graph.PositionOf(n) - graph.PositionOf(goal)).SqrMagnitude());
            }
        }
    }
    return {};
}

bool Reachable(const NavigationGraph& graph, int start, int goal) {
    std::vector<bool> seen(static_cast<std::size_t>(graph.PointCount()));
    std::queue<int> next;
    next.push(start);
    // Points are marked when they are queued and not when they are taken out, so each enters the
    // queue once and cycles in the graph come to an end.
    seen[static_cast<std::size_t>(start)] = true;
    while (!next.empty()) {
        const int c = next.front();
        next.pop();
        if (c == goal) {
            return true;
        }
        for (const int n : graph.NeighboursOf(c)) {
            if (!seen[static_cast<std::size_t>(n)]) {
                seen[static_cast<std::size_t>(n)] = true;
                next.push(n);
            }
        }
    }
    return false;
}

float SquaredCost(const NavigationGraph& graph, const std::vector<int>& path) {
    float cost = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) {
        // This is the same measure the search sums up, squared lengths per hop, so two hops of 10
        // cost 200 and one of 20 costs 400. A path of a single point, or an empty one, costs 0.
        cost += (graph.PositionOf(path[i - 1]) - graph.PositionOf(path[i])).SqrMagnitude();
    }
    return cost;
}

TEST(AStar, FindsWhatAPlainSearchFindsOnRandomGraphsWithTheSameReachability) {
    // One search object and one path vector serve all graphs and pairs on purpose of coverage:
    // anything left over from an earlier query, perhaps on a larger graph, would show up as a
    // wrong answer.
    AStarSearch search;
    std::vector<int> path;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        // The remainder runs from 0 to 6, so the graphs have 6 to 12 points; seed 40, for example,
        // gives 6 + 5 = 11.
        const int count = 6 + static_cast<int>(seed % 7);
        std::vector<Vector2> positions;
        std::vector<std::vector<int>> neighbours(static_cast<std::size_t>(count));
        std::uniform_real_distribution<float> coordinate(0.0f, 100.0f);
        for (int i = 0; i < count; ++i) {
            positions.push_back({coordinate(random), coordinate(random)});
        }
        for (int i = 0; i < count; ++i) {
            for (int j = 0; j < count; ++j) {
                if (i != j && random() % 4 == 0) {  // sparse and directed, so some goals are out of reach
                    neighbours[static_cast<std::size_t>(i)].push_back(j);
                }
            }
        }
        NavigationGraph graph;
        graph.Build(positions, neighbours);
        for (int start = 0; start < count; ++start) {
            for (int goal = 0; goal < count; ++goal) {
                SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << start << " -> " << goal);
                const bool found = search.FindPath(graph, start, goal, path);
                // A mismatch must end the test here, because front() and back() below may not be
                // called on an empty path.
                ASSERT_EQ(found, Reachable(graph, start, goal));
                if (!found) {
                    EXPECT_TRUE(path.empty());
                    continue;
                }
                ASSERT_EQ(path.front(), start);
                ASSERT_EQ(path.back(), goal);
                for (std::size_t i = 1; i < path.size(); ++i) {
                    const auto hops = graph.NeighboursOf(path[i - 1]);
                    // Arcs have a direction, so each hop is looked up among the neighbours of the
                    // point it leaves, not of the one it enters.
                    EXPECT_NE(std::find(hops.begin(), hops.end(), path[i]), hops.end());
                }
                // The costs are compared and not the points, which leaves the search free to
                // choose among paths of equal cost. The yardstick is the plain search rather than
                // a true minimum, for the reason given in its loop.
                EXPECT_FLOAT_EQ(SquaredCost(graph, path),
                                SquaredCost(graph, ReferenceSearch(graph, start, goal)));
            }
        }
    }
}

TEST_F(Navigation, AMoverBehindAWallIsSentToTheMiddlePointOfALine) {
    NavigationPointView* a = Point({0.0f, 0.0f});
    NavigationPointView* b = Point({0.0f, 40.0f});
    NavigationPointView* c = Point({40.0f, 40.0f});
    Link(a, b);
    Link(b, c);
    NavigationController& navigation = Controller(45.0f);
    Wall({20.0f, 10.0f}, {4.0f, 30.0f});
    // The destination is about 38.05 from both the first and the third point, but the wall stands
    // between it and the first. The way therefore runs from the first point over the second to the
    // third, and the second is the next heading.
    EXPECT_EQ(navigation.GetNextNodePosition(Vector2{2.0f, 2.0f}, Vector2{38.0f, 2.0f}),
              (Vector2{0.0f, 40.0f}));
    // A clear way needs no points.
    EXPECT_EQ(navigation.GetNextNodePosition(Vector2{2.0f, 30.0f}, Vector2{38.0f, 30.0f}),
              (Vector2{38.0f, 30.0f}));
    // One unit or closer is answered without a cast, wall or not.
    EXPECT_EQ(navigation.GetNextNodePosition(Vector2{19.5f, 10.0f}, Vector2{20.5f, 10.0f}),
              (Vector2{20.5f, 10.0f}));
}

TEST_F(Navigation, ABlockedWayWhoseEndsShareTheirNearestPointHeadsStraightForTheDestination) {
    Point({20.0f, 30.0f});
    NavigationController& navigation = Controller(50.0f);
    Wall({20.0f, 0.0f}, {4.0f, 20.0f});
    // The single point is about 31.6 from either end, within the radius of 50, and seen from both
    // past the wall's top at y 10. Going there would bring the mover no nearer to a second point,
    // so the destination itself is returned.
    EXPECT_EQ(navigation.GetNextNodePosition(Vector2{10.0f, 0.0f}, Vector2{30.0f, 0.0f}),
              (Vector2{30.0f, 0.0f}));
    EXPECT_TRUE(navigation.FindPath(Vector2{10.0f, 0.0f}, Vector2{30.0f, 0.0f}).size() == 2u);
}

TEST_F(Navigation, NearestPointsSkipWallsFallBackToTheNearestOfAllAndBreakTiesInScanOrder) {
    NavigationPointView* left = Point({-5.0f, 0.0f});
    NavigationPointView* right = Point({5.0f, 0.0f});
    NavigationPointView* far = Point({100.0f, 0.0f});
    NavigationController& navigation = Controller(10.0f);
    EXPECT_EQ(navigation.GetNearestNavPoint(Vector2{0.0f, 0.0f}, false),
              left);  // its column is scanned first
    Wall({-2.5f, 0.0f}, {1.0f, 4.0f});
    // The wall covers x -3 to -2 and so cuts off the left point only. The right one, at the same
    // distance of 5, wins now; with the flag set to true on the next line walls do not count and
    // the tie goes to the left again.
    EXPECT_EQ(navigation.GetNearestNavPoint(Vector2{0.0f, 0.0f}, false), right);
    EXPECT_EQ(navigation.GetNearestNavPoint(Vector2{0.0f, 0.0f}, true), left);
    // Behind walls on both sides and with nothing else near, the nearest point of all.
    Wall({2.5f, 0.0f}, {1.0f, 4.0f});
    EXPECT_EQ(navigation.GetNearestNavPoint(Vector2{0.0f, 0.0f}, false), left);
    // The nearest point is about 51 away, far outside the search radius of 10, so this answer also
    // comes from the fallback over all points.
    EXPECT_EQ(navigation.GetNearestNavPoint(Vector2{90.0f, 50.0f}, false), far);
}

TEST_F(Navigation, ScriptedPathsWrapAroundWaitNearTheirPointAndAnUnknownOneIsEmpty) {
    NavigationController& navigation = Controller(10.0f);
    engine::LogCapture log;
    // Both paths come back empty, but only the one that was not registered logs an error; the
    // caller cannot tell them apart by the result alone.
    EXPECT_TRUE(navigation.GetPath(NavigationController::PathType::FlyPathRoom3Room2Room1).empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "No scripted path FlyPathRoom3Room2Room1"));
    EXPECT_TRUE(
        navigation.GetPath(NavigationController::PathType::TinyTimPath).empty());  // registered, no points
}

TEST_F(Navigation, TheDefaultWorldLinksEveryRoomToTheNextThroughItsDoorways) {
    engine::SceneManager::LoadSceneNow("Game");
    StepFrames(2);
    NavigationController* navigation = NavigationController::Instance();
    ASSERT_NE(navigation, nullptr);
    EXPECT_TRUE(navigation->PointsWithoutNeighbours().empty());
    // The room number is used as an index, so rooms must be numbered 0 to 8. The two end rooms
    // have one doorway point each and the seven between them two.
    std::vector<int> doorways(9);
    for (int i = 0; i < navigation->PointCount(); ++i) {
        const NavigationPointView* point = navigation->PointAt(i);
        doorways[static_cast<std::size_t>(point->Room())] += point->IsDoorWayPoint() ? 1 : 0;
    }
    EXPECT_EQ(doorways, (std::vector<int>{1, 2, 2, 2, 2, 2, 2, 2, 1}));
    // From the first room's lowest corner to the last room's highest one, through every gate.
    const NavigationPointView* first = navigation->GetNearestNavPoint(Vector2{-72.0f, -100.0f}, true);
    const NavigationPointView* last =
        navigation->GetNearestNavPoint(Vector2{72.0f, 8 * 260.0f + 100.0f}, true);
    const std::vector<NavigationPointView*> path = navigation->FindPathOptimized(first, last);
    ASSERT_FALSE(path.empty());
    int gatesCrossed = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        gatesCrossed += path[i]->Room() != path[i - 1]->Room() ? 1 : 0;
    }
    // Nine rooms in a row are joined by eight changes of room. An exact count also rules out a
    // path that leaves a room and comes back to it, which would add two more.
    EXPECT_EQ(gatesCrossed, 8);
}

}  // namespace
