// A* between navigation points, ours against Boost Graph's astar_search on the same graphs,
// edge costs and heuristic (squared distances both): the default world's points (read from the
// game scene) and a generated 1,000-point graph. Each iteration runs the same fixed list of
// searches. Boost stops at the goal the way its documentation does, by throwing from its
// visitor, and gets its property maps preallocated so neither side allocates them per search.
// Counters: x_boost_* is our time over Boost's, allocations/search is ours once warm (goal 0).
#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/Baseline.h"
#include "engine/reflect/JsonText.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "entities/Navigation/NavigationGraph.h"

namespace {

using engine::Vector2;

// The two vectors run in parallel: entry i of neighbours holds the indices, into positions, of the
// points that point i links to.
struct Points {
    std::vector<Vector2> positions;
    std::vector<std::vector<int>> neighbours;
};

// Every NavigationPointView of the game scene; the point container sits at the origin, so the
// positions written are world positions.
void CollectPoints(const engine::Json& object, std::map<std::string, int>& ids,
                   std::vector<const engine::Json*>& found) {
    // One level of recursion handles one object. Its index is the size of found before the push,
    // so ids and found stay in step: the third point met gets index 2. The pointers lead into the
    // caller's JSON, which must outlive found and stay unmodified.
    if (const auto components = object.find("components"); components != object.end()) {
        for (const auto& component : *components) {
            if (component.value("type", "") == "NavigationPointView") {
                ids[object.value("id", "")] = static_cast<int>(found.size());
                found.push_back(&object);
            }
        }
    }
    // Scene objects are reached through either key, so points nested at any depth are found.
    // Parent positions are not added on the way down.
    for (const char* key : {"objects", "children"}) {
        if (const auto list = object.find(key); list != object.end()) {
            for (const auto& child : *list) {
                CollectPoints(child, ids, found);
            }
        }
    }
}

Points WorldPoints() {
    std::string text;
    engine::ReadTextFile(engine::ContentFolder::Path() / "scenes" / "Game.json", text);
    // Text that does not parse becomes an empty object, from which no points are collected.
    const engine::Json scene = engine::ParseJsonText(text, nullptr).value_or(engine::Json::object());
    std::map<std::string, int> ids;
    std::vector<const engine::Json*> found;
    // All ids are collected before any link is read, because a point may name a neighbour that
    // comes later in the scene.
    CollectPoints(scene, ids, found);
    Points points;
    for (const engine::Json* object : found) {
        const engine::Json& position = (*object)["position"];
        points.positions.push_back({position.value("x", 0.0f), position.value("y", 0.0f)});
        std::vector<int> links;
        for (const auto& component : (*object)["components"]) {
            if (component.value("type", "") == "NavigationPointView") {
                for (const auto& neighbour : component["fields"]["_neighbourList"]) {
                    links.push_back(ids[neighbour.get<std::string>()]);
                }
            }
        }
        points.neighbours.push_back(std::move(links));
    }
    return points;
}

// 1,000 points jittered on a 40 x 25 grid, linked both ways to their grid neighbours, with a
// tenth of the links left out so routes must wind.
Points GeneratedPoints() {
    constexpr int kColumns = 40;
    constexpr int kRows = 25;
    // One seeded generator supplies first the jitter and then the choice of links, so the graph
    // repeats from run to run. An added or reordered draw changes everything drawn after it.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> jitter(-4.0f, 4.0f);
    Points points;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Jitter moves each coordinate by at most 4 on a spacing of 20, so grid neighbours
            // stay about 12 or more apart along their axis and keep their order.
            points.positions.push_back({column * 20.0f + jitter(random), row * 20.0f + jitter(random)});
        }
    }
    points.neighbours.resize(points.positions.size());
    const auto link = [&](int a, int b) {
        if (random() % 10 != 0) {
            points.neighbours[static_cast<std::size_t>(a)].push_back(b);
            points.neighbours[static_cast<std::size_t>(b)].push_back(a);
        }
    };
    // Linking only to the right and downwards offers each pair once. Row 2, column 3 is index 83
    // and is offered 84 and 123. That makes 975 + 960 = 1,935 candidate links, of which about
    // 1,740 are kept.
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int index = row * kColumns + column;
            if (column + 1 < kColumns) {
                link(index, index + 1);
            }
            if (row + 1 < kRows) {
                link(index, index + kColumns);
            }
        }
    }
    return points;
}

struct Query {
    int start;
    int goal;
};

// A graph with the searches both sides run on it, so that they are timed on identical work.
struct Case {
    NavigationGraph graph;
    std::vector<Query> queries;

    explicit Case(const Points& points) {
        graph.Build(points.positions, points.neighbours);
        std::mt19937 random(9);
        std::uniform_int_distribution<int> pick(0, graph.PointCount() - 1);
        AStarSearch search;
        std::vector<int> path;
        // Pairs are drawn until 64 have a route, as the left-out links can cut points off. Braces
        // evaluate the two draws left to right, which keeps start and goal the same on each run.
        // Repeated pairs are not filtered out.
        while (queries.size() < 64 && graph.PointCount() > 1) {
            const Query query{pick(random), pick(random)};
            if (search.FindPath(graph, query.start, query.goal, path)) {
                queries.push_back(query);
            }
        }
    }
};

// Built on first use and then shared. The benchmark library may call a benchmark function several
// times while it settles the iteration count, and both sides must see the same queries.
const Case& WorldCase() {
    static const Case c(WorldPoints());
    return c;
}

const Case& GeneratedCase() {
    static const Case c(GeneratedPoints());
    return c;
}

// ---------------------------------------------------------------- Boost

using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                         boost::property<boost::edge_weight_t, float>>;
using Vertex = boost::graph_traits<BoostGraph>::vertex_descriptor;

struct FoundGoal {};

class GoalVisitor : public boost::default_astar_visitor {
public:
    explicit GoalVisitor(Vertex goal) : goal_(goal) {}
    // Called when a vertex is taken off the queue, not when it is first seen, so the goal's
    // predecessor is already set when the exception leaves the search.
    void examine_vertex(Vertex v, const BoostGraph& /*graph*/) const {
        if (v == goal_) {
            throw FoundGoal{};
        }
    }

private:
    Vertex goal_;
};

// Uses the same function as the edge costs. With squared distances, two hops of 10 in a line cost
// 200 while the estimate across them is 400, so the estimate can exceed the real cost. Changing
// the measure on one side only would make the two searches explore differently.
class SquaredDistanceHeuristic : public boost::astar_heuristic<BoostGraph, float> {
public:
    SquaredDistanceHeuristic(const NavigationGraph& graph, Vertex goal) : graph_(&graph), goal_(goal) {}
    float operator()(Vertex v) const {
        return AStarSearch::HeuristicSqr(graph_->PositionOf(static_cast<int>(v)),
                                         graph_->PositionOf(static_cast<int>(goal_)));
    }

private:
    const NavigationGraph* graph_;
    Vertex goal_;
};

// Boost's copy of the graph and the per-vertex arrays its searches write to. astar_search resets
// these for every vertex when it starts, so they can be reused without clearing.
struct BoostCase {
    BoostGraph graph;
    std::vector<Vertex> predecessors;
    std::vector<float> distances;
    std::vector<float> costs;
    std::vector<boost::default_color_type> colours;

    explicit BoostCase(const NavigationGraph& source) : graph(static_cast<std::size_t>(source.PointCount())) {
        for (int v = 0; v < source.PointCount(); ++v) {
            for (const int n : source.NeighboursOf(v)) {
                boost::add_edge(static_cast<Vertex>(v), static_cast<Vertex>(n),
                                AStarSearch::HeuristicSqr(source.PositionOf(v), source.PositionOf(n)), graph);
            }
        }
        const auto count = static_cast<std::size_t>(source.PointCount());
        predecessors.resize(count);
        distances.resize(count);
        costs.resize(count);
        colours.resize(count);
    }

    // The path's length (points), or 0 when the goal was not reached.
    std::size_t Search(const NavigationGraph& source, Vertex start, Vertex goal) {
        try {
            boost::astar_search(graph, start, SquaredDistanceHeuristic(source, goal),
                                boost::visitor(GoalVisitor(goal))
                                    .predecessor_map(boost::make_iterator_property_map(
                                        predecessors.begin(), boost::get(boost::vertex_index, graph)))
                                    .distance_map(boost::make_iterator_property_map(
                                        distances.begin(), boost::get(boost::vertex_index, graph)))
                                    .rank_map(boost::make_iterator_property_map(
                                        costs.begin(), boost::get(boost::vertex_index, graph)))
                                    .color_map(boost::make_iterator_property_map(
                                        colours.begin(), boost::get(boost::vertex_index, graph))));
        } catch (const FoundGoal&) {
            std::size_t length = 1;
            // Walks back from the goal, counting points and not links: for 5, 7, 9 it gives 3.
            // When start equals goal the loop does not run and the length is 1.
            for (Vertex v = goal; v != start; v = predecessors[v]) {
                ++length;
            }
            return length;
        }
        return 0;
    }
};

void RunBoost(benchmark::State& state, const Case& c, const std::string& name) {
    // Converting the graph happens before the timer starts, so only searching is timed.
    BoostCase boostCase(c.graph);
    std::size_t total = 0;
    const bench::LoopCpuTimer timer(state);
    for (auto _ : state) {
        for (const Query& q : c.queries) {
            total += boostCase.Search(c.graph, static_cast<Vertex>(q.start), static_cast<Vertex>(q.goal));
        }
    }
    // Using the summed lengths keeps the compiler from dropping the searches.
    benchmark::DoNotOptimize(total);
    bench::RecordBaseline(name, timer.Stop());
    state.counters["searches"] = static_cast<double>(c.queries.size());
}

void RunOurs(benchmark::State& state, const Case& c, const std::string& baseline) {
    AStarSearch search;
    std::vector<int> path;
    // Growth of the search's buffers and of path happens here, so it reaches neither the time nor
    // the allocation count.
    for (const Query& q : c.queries) {  // warm: the scratch state has grown to the graph
        search.FindPath(c.graph, q.start, q.goal, path);
    }
    std::size_t total = 0;
    long long allocations = 0;
    const bench::LoopCpuTimer timer(state);
    for (auto _ : state) {
        const long long before = bench::AllocationCount();
        for (const Query& q : c.queries) {
            search.FindPath(c.graph, q.start, q.goal, path);
            total += path.size();
        }
        allocations += bench::AllocationCount() - before;
    }
    benchmark::DoNotOptimize(total);
    const double seconds = timer.Stop();
    bench::ReportRatio(state, baseline, seconds);
    // Averages over all searches of all iterations: 640 allocations in 10 iterations of 64 queries
    // give 1. The lower bound of 1 avoids dividing by zero when there are no queries.
    state.counters["allocations/search"] =
        static_cast<double>(allocations) / (static_cast<double>(state.iterations()) *
                                            static_cast<double>(std::max<std::size_t>(c.queries.size(), 1)));
    state.counters["points"] = c.graph.PointCount();
}

void BM_BoostAStarDefaultWorld(benchmark::State& state) {
    RunBoost(state, WorldCase(), "boost_world");
}
void BM_OurAStarDefaultWorld(benchmark::State& state) {
    RunOurs(state, WorldCase(), "boost_world");
}
void BM_BoostAStarGenerated1000(benchmark::State& state) {
    RunBoost(state, GeneratedCase(), "boost_1000");
}
void BM_OurAStarGenerated1000(benchmark::State& state) {
    RunOurs(state, GeneratedCase(), "boost_1000");
}

// Benchmarks run in the order they are registered, so each Boost run records its baseline before
// our run on the same graph reports a ratio to it. The baseline names must match within a pair.
BENCHMARK(BM_BoostAStarDefaultWorld);
BENCHMARK(BM_OurAStarDefaultWorld);
BENCHMARK(BM_BoostAStarGenerated1000);
BENCHMARK(BM_OurAStarGenerated1000);

}  // namespace
