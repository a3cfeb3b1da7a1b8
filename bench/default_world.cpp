// The real game as the executable runs it headless: the default content from the loading
// scene, the local services and the null render back end. After frame 1000 (long past the
// loading screen) it times steady frames and counts their heap allocations (the goal is none).
// Counters: us_per_frame, us_per_object (frame time over the live objects), objects and
// allocations/frame; allocations_1000_to_2000 is the count over those exact frames.
#include <benchmark/benchmark.h>

#include "bench/support/FrameLoop.h"
#include "bench/support/HeadlessGame.h"

namespace {

constexpr int kSteadyFrom = 1000;
constexpr int kSteadyTo = 2000;

void BM_DefaultWorldSteadyFrame(benchmark::State& state) {
    bench::HeadlessGame game;
    engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene);
    for (int frame = 1; frame < kSteadyFrom; ++frame)
        game.Step();
    const long long atSteadyStart = bench::AllocationCount();
    for (int frame = kSteadyFrom; frame < kSteadyTo; ++frame)
        game.Step();
    const long long inSteadyFrames = bench::AllocationCount() - atSteadyStart;

    const double secondsPerFrame = bench::RunFrames(state, [&game] { game.Step(); });
    const auto objects = static_cast<double>(game.app().world().ObjectCount());
    state.counters["us_per_frame"] = secondsPerFrame * 1e6;
    state.counters["us_per_object"] = objects > 0 ? secondsPerFrame * 1e6 / objects : 0.0;
    state.counters["objects"] = objects;
    state.counters["allocations_1000_to_2000"] = static_cast<double>(inSteadyFrames);
}
BENCHMARK(BM_DefaultWorldSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
