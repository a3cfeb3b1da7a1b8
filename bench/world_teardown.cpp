// Tearing down a world, per object: every object carries a sprite on screen and a component that
// updates every frame, one in eight also a routine that waits; all are destroyed at once and
// the next frame (or a flush from inside a callback, as a scene loaded from an Update does)
// releases them. A small world is the baseline of a large one; the ratio x_small_world of the
// large world's cost per object over the small one's stays near 1 when leaving the dispatch
// lists, the render system and the routine list costs the same however large the world is.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/Baseline.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr int kSmallWorld = 2000;
constexpr int kLargeWorld = 32000;
constexpr float kFrameSeconds = 1.0f / 60.0f;

class Pulse : public engine::Component {
    HOPLIN_COMPONENT(Pulse)
public:
    float value = 0.0f;
    void Update() override { value += 1.0f; }
};
HOPLIN_REGISTER_COMPONENT(Pulse);

engine::Routine WaitLong() {
    co_await engine::WaitForSeconds{1000.0f};
}

// Destroys every object of `victims` from its Update and releases them at once.
class Sweeper : public engine::Component {
    HOPLIN_COMPONENT(Sweeper)
public:
    std::vector<engine::GameObject*>* victims = nullptr;
    void Update() override {
        if (!victims)
            return;
        for (engine::GameObject* object : *victims)
            engine::World::Get().Destroy(object);
        engine::World::Get().FlushDestructions();
        victims = nullptr;
    }
};
HOPLIN_REGISTER_COMPONENT(Sweeper);

std::vector<engine::GameObject*> MakeWorld(int objects) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->transform().SetPosition({0, 0, -10});
    cameraObject->AddComponent<engine::Camera>();
    std::vector<engine::GameObject*> made;
    made.reserve(static_cast<size_t>(objects));
    for (int i = 0; i < objects; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Thing");
        object->transform().SetPosition(
            {static_cast<float>(i % 20) * 0.3f - 3.0f, static_cast<float>(i / 20 % 36) * 0.3f - 5.4f, 0});
        object->AddComponent<engine::SpriteRenderer>()->SetSprite("Square");
        Pulse* pulse = object->AddComponent<Pulse>();
        if (i % 8 == 0)
            pulse->StartRoutine(WaitLong());
        made.push_back(object);
    }
    return made;
}

// Seconds per object of destroying the world and releasing it.
template <bool kFromCallback>
double TearDownPerObject(benchmark::State& state, int objects) {
    double seconds = 0.0;
    for (auto _ : state) {
        engine::World world;
        engine::RenderSystem::Get().SetBackend(nullptr);
        std::vector<engine::GameObject*> victims = MakeWorld(objects);
        Sweeper* sweeper = engine::GameObject::Create("Sweeper")->AddComponent<Sweeper>();
        world.Step(kFrameSeconds);
        world.Step(kFrameSeconds);  // drawn once: every sprite is on screen
        const double started = bench::ThreadCpuSeconds();
        if (kFromCallback) {
            sweeper->victims = &victims;
            world.Step(kFrameSeconds);
        } else {
            for (engine::GameObject* object : victims)
                world.Destroy(object);
            world.Step(kFrameSeconds);
        }
        seconds += bench::ThreadCpuSeconds() - started;
    }
    const double perObject = seconds / static_cast<double>(state.iterations()) / objects;
    state.counters["ns_per_object"] = perObject * 1e9;
    return perObject;
}

template <bool kFromCallback>
void BM_TearDownSmallWorld(benchmark::State& state) {
    bench::RecordBaseline(kFromCallback ? "small_world_in_callback" : "small_world",
                          TearDownPerObject<kFromCallback>(state, kSmallWorld));
}

template <bool kFromCallback>
void BM_TearDownLargeWorld(benchmark::State& state) {
    const double perObject = TearDownPerObject<kFromCallback>(state, kLargeWorld);
    bench::ReportRatio(state, kFromCallback ? "small_world_in_callback" : "small_world", perObject);
}

BENCHMARK(BM_TearDownSmallWorld<false>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TearDownLargeWorld<false>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TearDownSmallWorld<true>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TearDownLargeWorld<true>)->Unit(benchmark::kMillisecond);

}  // namespace
