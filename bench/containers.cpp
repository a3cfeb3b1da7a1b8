// Radius queries of the spatial grid against a brute-force scan of the same items, and the
// min-heap against std::priority_queue, on the sizes the navigation code sees.
#include <benchmark/benchmark.h>

#include <queue>
#include <random>
#include <vector>

#include "foundation/containers/PriorityQueue.h"
#include "foundation/containers/SpatialHashGrid.h"

namespace {

struct Node : ISpatialItem {
    explicit Node(engine::Vector2 p) : at(p) {}
    engine::Vector2 Position() const override { return at; }
    engine::Vector2 at;
};

// Items spread over a square world whose size grows with the count, so density stays that of a
// room's navigation points (about one per 4 square units).
struct Field {
    // The fixed seed gives both radius benchmarks the same nodes and centres for the same count.
    explicit Field(int count) {
        std::mt19937 random(7);
        // The area is 4 * count: 1000 nodes get a side of about 63, and 10000 get a side of 200.
        const float side = 2.0f * std::sqrt(static_cast<float>(count));
        std::uniform_real_distribution<float> coordinate(0.0f, side);
        nodes.reserve(count);
        for (int i = 0; i < count; ++i) {
            nodes.emplace_back(engine::Vector2(coordinate(random), coordinate(random)));
        }
        // Addresses are taken only after the vector is full, since growth would move the nodes. A
        // copied Field would still point into the nodes of the first one.
        for (Node& node : nodes) {
            pointers.push_back(&node);
        }
        for (int i = 0; i < 256; ++i) {
            centres.emplace_back(coordinate(random), coordinate(random));
        }
    }
    std::vector<Node> nodes;
    std::vector<Node*> pointers;
    std::vector<engine::Vector2> centres;
};

// A circle of this radius covers about 113 square units, so a query away from the edges finds
// about 28 nodes at either count.
constexpr float kSearchRadius = 6.0f;

void BM_GridQueryRadius(benchmark::State& state) {
    const Field field(static_cast<int>(state.range(0)));
    SpatialHashGrid<Node> grid(kSearchRadius);
    grid.Rebuild(field.pointers);
    std::vector<Node*> found;
    // Far more room than the expected matches need, which keeps growth of the result out of the
    // timing.
    found.reserve(256);
    std::size_t next = 0;
    for (auto _ : state) {
        // Walks through the 256 centres in turn and wraps around, so the timing is not that of one
        // spot.
        grid.QueryRadius(field.centres[next++ % field.centres.size()], kSearchRadius, found);
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_GridQueryRadius)->Arg(1000)->Arg(10000);

void BM_BruteForceRadius(benchmark::State& state) {
    const Field field(static_cast<int>(state.range(0)));
    std::vector<Node*> found;
    found.reserve(256);
    std::size_t next = 0;
    // Comparing squares, here against 36, spares a square root for each node.
    const float radiusSquared = kSearchRadius * kSearchRadius;
    for (auto _ : state) {
        const engine::Vector2 centre = field.centres[next++ % field.centres.size()];
        found.clear();
        for (Node* node : field.pointers) {
            if ((node->Position() - centre).SqrMagnitude() <= radiusSquared) {
                found.push_back(node);
            }
        }
        benchmark::DoNotOptimize(found.data());
    }
}
// The scan visits all nodes for each query, so the larger run makes ten times the distance checks
// for about the same number of matches.
BENCHMARK(BM_BruteForceRadius)->Arg(1000)->Arg(10000);

// The fixed seed hands both queue benchmarks the same priorities in the same order.
std::vector<float> Priorities(int count) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> priority(0.0f, 1000.0f);
    std::vector<float> values(count);
    for (float& value : values) {
        value = priority(random);
    }
    return values;
}

// A path search's pattern: every pair pushed once, all popped.
void BM_PriorityQueueFillAndDrain(benchmark::State& state) {
    const std::vector<float> priorities = Priorities(static_cast<int>(state.range(0)));
    // Lives outside the timed loop; the drain leaves it empty, so each round starts with no
    // entries.
    PriorityQueue<int> queue;
    for (auto _ : state) {
        for (int i = 0; i < static_cast<int>(priorities.size()); ++i) {
            queue.Enqueue(i, priorities[i]);
        }
        while (queue.Count() > 0) {
            benchmark::DoNotOptimize(queue.Dequeue());
        }
    }
}
BENCHMARK(BM_PriorityQueueFillAndDrain)->Arg(100)->Arg(10000);

void BM_StdPriorityQueueFillAndDrain(benchmark::State& state) {
    const std::vector<float> priorities = Priorities(static_cast<int>(state.range(0)));
    using Entry = std::pair<float, int>;
    // Reserved and then moved into the queue, so its pushes do not reallocate while timed.
    std::vector<Entry> storage;
    storage.reserve(priorities.size());
    // std::greater turns the default max-heap into a min-heap. Pairs compare by priority first, so
    // equal priorities come out with the lower index first.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue(std::greater<>{},
                                                                         std::move(storage));
    for (auto _ : state) {
        for (int i = 0; i < static_cast<int>(priorities.size()); ++i) {
            queue.emplace(priorities[i], i);
        }
        while (!queue.empty()) {
            // The value is read before the pop, because pop returns nothing.
            benchmark::DoNotOptimize(queue.top().second);
            queue.pop();
        }
    }
}
BENCHMARK(BM_StdPriorityQueueFillAndDrain)->Arg(100)->Arg(10000);

}  // namespace
