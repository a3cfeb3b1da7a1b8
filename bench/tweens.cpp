// Frame cost of tweens against a hand-written loop, and the cost (and allocations) of making and
// killing tweens every frame, as flying collectables do.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kTweens = 500;
constexpr float kFrame = 1.0f / 60.0f;

// Averages the allocations since `before` over the iterations. Call it right after the timed loop:
// whatever allocates between the loop and this call is counted as frame work.
void ReportAllocations(benchmark::State& state, long long before) {
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
}

// 500 endless yoyo tweens of floats, one manager frame per iteration.
void BM_Tweens500ActiveFrame(benchmark::State& state) {
    engine::World world;
    // Tweens left in the shared manager by an earlier run would be ticked, and timed, along with
    // these 500.
    engine::Tweens::KillAll();
    // Sized once and never grown: each tween below keeps a raw pointer to its element, which a
    // reallocation would leave dangling.
    std::vector<float> values(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        // Durations run from 1.0 s to 1.499 s in steps of a millisecond, so the tweens drift apart
        // and do not all turn round in the same frame.
        engine::Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f,
                          1.0f + 0.001f * static_cast<float>(i))
            .SetEase(engine::Ease::OutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::TweenManager& manager = engine::TweenManager::Instance();
    // Read after the tweens are made, which keeps their setup out of the allocations per frame.
    const long long before = bench::AllocationCount();
    for (auto _ : state) {
        manager.Tick(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    ReportAllocations(state, before);
    // The getters and setters point into values, so the tweens have to go before the vector does.
    engine::Tweens::KillAll();
}
BENCHMARK(BM_Tweens500ActiveFrame);

// The baseline: the same 500 values eased by a plain loop.
void BM_PlainLoop500Values(benchmark::State& state) {
    std::vector<float> values(kTweens, 0.0f);
    std::vector<double> elapsed(kTweens, 0.0);
    for (auto _ : state) {
        for (size_t i = 0; i < values.size(); ++i) {
            const double duration = 1.0 + 0.001 * static_cast<double>(i);
            elapsed[i] += kFrame;
            // Whole passes done so far; the rest is the position within the current pass, and odd
            // passes run backwards. With a duration of 1 s and 1.25 s elapsed, loop is 1, t is
            // 0.25 and is mirrored to 0.75.
            const double loop = std::floor(elapsed[i] / duration);
            float t = static_cast<float>((elapsed[i] - loop * duration) / duration);
            if (static_cast<long long>(loop) % 2 == 1)
                t = 1.0f - t;
            values[i] = engine::Evaluate(engine::Ease::OutQuad, t);
        }
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_PlainLoop500Values);

// One tween made and one killed per frame.
void BM_CreateAndKillOneTweenPerFrame(benchmark::State& state) {
    engine::World world;
    engine::Tweens::KillAll();
    engine::TweenManager& manager = engine::TweenManager::Instance();
    float value = 0.0f;
    auto frame = [&] {
        engine::Tween t =
            engine::Tween::To([&value] { return value; }, [&value](float x) { value = x; }, 1.0f, 0.5f);
        // One tick covers 1/60 s of a 0.5 s tween, so the kill below hits a tween that is still
        // running, not one that has finished.
        manager.Tick(kFrame, kFrame);
        t.Kill();
    };
    for (int i = 0; i < 100; ++i)
        frame();  // warm the pool
    const long long before = bench::AllocationCount();
    for (auto _ : state)
        frame();
    ReportAllocations(state, before);
}
BENCHMARK(BM_CreateAndKillOneTweenPerFrame);

// A flying collectable: every frame its path tween is killed and planned again from where it is.
void BM_ReplanPathTweenPerFrame(benchmark::State& state) {
    engine::World world;
    engine::Tweens::KillAll();
    engine::TweenManager& manager = engine::TweenManager::Instance();
    engine::Transform& piece = engine::GameObject::Create("piece")->transform();
    engine::Tween move;
    auto frame = [&] {
        // The old tween ends before the new one is planned, so two tweens never move the piece at
        // the same time.
        move.Kill();
        const engine::Vector3 target{10, 5, 0};
        // Halfway between the piece and the target. For a piece at the origin this is (5, 2.5, 0),
        // which makes the points (5, 1.5, 0), (5, 3.5, 0) and (10, 5, 0).
        const engine::Vector3 middle = (piece.Position() + target) * 0.5f;
        const engine::Vector3 points[] = {middle - engine::Vector3{0, 1, 0},
                                          middle + engine::Vector3{0, 1, 0}, target};
        move = engine::DOPathCubicBezier(piece, points, 0.5f).SetEase(engine::Ease::Linear);
        manager.Tick(kFrame, kFrame);
    };
    // These frames run before the count is read, so one-time allocations of the first plans do not
    // weigh on the average.
    for (int i = 0; i < 100; ++i)
        frame();
    const long long before = bench::AllocationCount();
    for (auto _ : state)
        frame();
    ReportAllocations(state, before);
}
BENCHMARK(BM_ReplanPathTweenPerFrame);

}  // namespace
