// Per-frame dispatch cost of the world against a plain loop that makes the same virtual calls on
// the same components: 10,000 components of two types, each overriding every per-frame phase,
// so the engine's callbacks and the loop's calls are one for one. The loop follows the same
// fixed-step clock (0..n FixedUpdate rounds a frame), then Update, LateUpdate and OnPostRender;
// the ratio counter x_plain_loop is the engine's cost over it. Also the heap allocations made
// by a steady-state frame of a bare world (the goal is none), and a crowd of 60,000 sleeping
// components where one is switched off or on every frame, against the same crowd left alone
// (x_quiet_crowd: switching one should cost about one component, not a walk over the crowd).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/FrameLoop.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

constexpr int kComponents = 10000;
constexpr float kFrameSeconds = 1.0f / 60.0f;

class Ticker : public engine::Component {
    HOPLIN_COMPONENT(Ticker)
public:
    float value = 0.0f;
    void FixedUpdate() override { value += 0.5f; }
    void Update() override { value += 1.0f; }
    void LateUpdate() override { value *= 0.999f; }
    void OnPostRender() override { value -= 0.25f; }
};
HOPLIN_REGISTER_COMPONENT(Ticker);

class Mover : public engine::Component {
    HOPLIN_COMPONENT(Mover)
public:
    int steps = 0;
    float x = 0.0f;
    void FixedUpdate() override { ++steps; }
    void Update() override { x += 0.1f; }
    void LateUpdate() override { x = x > 100.0f ? 0.0f : x; }
    void OnPostRender() override { steps &= 0xffff; }
};
HOPLIN_REGISTER_COMPONENT(Mover);

// Alternating types, so that neither loop can assume one target for its calls.
std::vector<engine::Component*> MakeComponents() {
    std::vector<engine::Component*> components;
    for (int i = 0; i < kComponents; ++i) {
        engine::GameObject* object = engine::GameObject::Create("c");
        components.push_back(i % 2 ? static_cast<engine::Component*>(object->AddComponent<Mover>())
                                   : object->AddComponent<Ticker>());
    }
    return components;
}

void BM_PlainVirtualLoop10k(benchmark::State& state) {
    engine::World world;
    std::vector<engine::Component*> components = MakeComponents();
    double accumulator = 0.0;
    const double seconds = bench::RunFrames(state, [&] {
        accumulator += kFrameSeconds;
        while (accumulator >= engine::Time::kFixedDeltaTime - 1e-7) {
            accumulator -= engine::Time::kFixedDeltaTime;
            for (engine::Component* c : components)
                c->FixedUpdate();
        }
        for (engine::Component* c : components)
            c->Update();
        for (engine::Component* c : components)
            c->LateUpdate();
        for (engine::Component* c : components)
            c->OnPostRender();
        benchmark::ClobberMemory();
    });
    bench::RecordBaseline("plain_loop", seconds);
    state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_PlainVirtualLoop10k);

void BM_WorldFrameWith10kComponents(benchmark::State& state) {
    engine::World world;
    MakeComponents();
    world.Step(kFrameSeconds);
    const double seconds = bench::RunFrames(state, [&world] { world.Step(kFrameSeconds); });
    bench::ReportRatio(state, "plain_loop", seconds);
    state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_WorldFrameWith10kComponents);

// Idle in every phase from its Start on, as a sleeping enemy of a big crowd is.
class Dozer : public engine::Component {
    HOPLIN_COMPONENT(Dozer)
public:
    int wakes = 0;
    void Start() override { SetPhasesIdle(kAllPhases, true); }
    void FixedUpdate() override { ++wakes; }
    void Update() override { ++wakes; }
};
HOPLIN_REGISTER_COMPONENT(Dozer);

constexpr int kCrowd = 60000;

std::vector<engine::Component*> MakeSleepingCrowd(engine::World& world) {
    std::vector<engine::Component*> crowd;
    for (int i = 0; i < kCrowd; ++i)
        crowd.push_back(engine::GameObject::Create("z")->AddComponent<Dozer>());
    world.Step(kFrameSeconds);
    return crowd;
}

void BM_QuietCrowdOf60kFrame(benchmark::State& state) {
    engine::World world;
    MakeSleepingCrowd(world);
    const double seconds = bench::RunFrames(state, [&world] { world.Step(kFrameSeconds); });
    bench::RecordBaseline("quiet_crowd", seconds);
}
BENCHMARK(BM_QuietCrowdOf60kFrame);

void BM_SwitchingOneOfCrowdOf60kFrame(benchmark::State& state) {
    engine::World world;
    const std::vector<engine::Component*> crowd = MakeSleepingCrowd(world);
    size_t next = 0;
    const double seconds = bench::RunFrames(state, [&] {
        engine::Component& switched = *crowd[next];
        next = (next + 7919) % crowd.size();
        switched.SetEnabled(!switched.Enabled());
        world.Step(kFrameSeconds);
    });
    bench::ReportRatio(state, "quiet_crowd", seconds);
}
BENCHMARK(BM_SwitchingOneOfCrowdOf60kFrame);

void BM_SteadyStateFrameAllocations(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 1000; ++i)
        engine::GameObject::Create("t")->AddComponent<Ticker>();
    for (int i = 0; i < 10; ++i)
        world.Step(kFrameSeconds);
    bench::RunFrames(state, [&world] { world.Step(kFrameSeconds); });
}
BENCHMARK(BM_SteadyStateFrameAllocations);

}  // namespace
