// Per-frame dispatch cost of the world against a plain loop of virtual calls, and the heap
// allocations made by a steady-state frame (the goal is none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

namespace {

class Ticker : public engine::Component {
    HOPLIN_COMPONENT(Ticker)
public:
    float value = 0.0f;
    void Update() override { value += 1.0f; }
};
HOPLIN_REGISTER_COMPONENT(Ticker);

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct PlainTicker : PlainBase {
    float value = 0.0f;
    void Update() override { value += 1.0f; }
};

constexpr int kComponents = 10000;

void BM_WorldFrameWith10kUpdates(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < kComponents; ++i)
        engine::GameObject::Create("t")->AddComponent<Ticker>();
    world.Step(1.0f / 60.0f);
    for (auto _ : state)
        world.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_WorldFrameWith10kUpdates);

void BM_PlainVirtualLoop10k(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int i = 0; i < kComponents; ++i)
        objects.push_back(std::make_unique<PlainTicker>());
    for (auto _ : state) {
        for (auto& o : objects)
            o->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_PlainVirtualLoop10k);

void BM_SteadyStateFrameAllocations(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 1000; ++i)
        engine::GameObject::Create("t")->AddComponent<Ticker>();
    for (int i = 0; i < 10; ++i)
        world.Step(1.0f / 60.0f);
    long long perFrame = 0;
    for (auto _ : state) {
        const long long before = bench::AllocationCount();
        world.Step(1.0f / 60.0f);
        perFrame = bench::AllocationCount() - before;
    }
    state.counters["allocations_per_frame"] = static_cast<double>(perFrame);
}
BENCHMARK(BM_SteadyStateFrameAllocations);

}  // namespace
