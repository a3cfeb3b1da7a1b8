// The real game's frame and cold start counted in instructions, which a loaded machine does not
// change, next to their native time and heap allocations. Each benchmark plays the default
// content headless from the loading scene once natively, then once more under valgrind's
// callgrind tool (the program re-runs itself) to count the instructions of its sections.
//
// BM_DefaultWorldInstructions, the default world:
//   cold_start_instructions  from creating the application to the playing state
//   cold_start_ms, frames_to_play  (native wall time; frames stepped before play)
//   instructions/frame       a steady frame after frame 1000 (the mean of kMeasuredFrames)
//   us_per_frame, allocations/frame, objects, drawn (commands in the frame's draw list)
// BM_Enemies16xInstructions, the same world with every enemy pack 16 times as large (a copy of
// the content), steady frames only, plus x_default_world (its instructions/frame over the default
// world's), x_default_world_time, and the extra instructions per added object and per added
// drawn item.
// With HOPLIN_BENCH_WITHOUT_CALLGRIND set only the native figures are printed; with
// HOPLIN_PERF_CONTROL_FIFO set, perf samples only the timed frames (bench/support/PerfControl.h).
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "bench/support/Baseline.h"
#include "bench/support/Callgrind.h"
#include "bench/support/HeadlessGame.h"
#include "bench/support/PerfControl.h"
#include "bench/support/ScaledEnemyContent.h"
#include "entities/Enemy/EnemyStatusField.h"
#include "foundation/loading/LoadSceneController.h"
#include "world/WorldController.h"

namespace {

constexpr int kSteadyFrom = 1000;
// 30 frames of 1/60 s are 25 physics steps exactly, so the mean has no rounding of steps.
constexpr int kMeasuredFrames = 30;
constexpr int kTimedFrames = 300;
constexpr int kMostFramesToPlay = 2000;
constexpr const char* kColdStart = "cold_start";
constexpr const char* kSteadyFrames = "steady_frames";

struct NativeFigures {
    double coldStartMs = 0.0;
    int framesToPlay = 0;
    double usPerFrame = 0.0;
    double allocationsPerFrame = 0.0;
    double objects = 0.0;
    double drawn = 0.0;
    double enemies = 0.0;
};

// The game is in play and the loading screen has gone.
bool Playing() {
    const WorldController* world = WorldController::Instance();
    return world && world->GamePlaying() && !LoadSceneController::Instance();
}

// Plays to the steady frames and measures them. In a callgrind child the cold start (when
// `countColdStart`) and the measured frames are sections; natively they are timed.
NativeFigures PlayToSteadyFrames(bool inCallgrindChild, bool countColdStart) {
    NativeFigures figures;
    if (inCallgrindChild && countColdStart)
        bench::Callgrind::BeginSection();
    const auto started = std::chrono::steady_clock::now();
    bench::HeadlessGame game;
    engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene);
    int frame = 0;
    while (!Playing() && frame < kMostFramesToPlay) {
        game.Step();
        ++frame;
    }
    figures.coldStartMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    figures.framesToPlay = frame;
    if (inCallgrindChild && countColdStart)
        bench::Callgrind::EndSection(kColdStart);

    for (; frame < kSteadyFrom; ++frame)
        game.Step();
    if (inCallgrindChild) {
        bench::Callgrind::BeginSection();
        for (int i = 0; i < kMeasuredFrames; ++i)
            game.Step();
        bench::Callgrind::EndSection(kSteadyFrames);
        return figures;
    }
    bench::PerfControl::Resume();
    const long long allocationsBefore = bench::AllocationCount();
    const double cpuBefore = bench::ThreadCpuSeconds();
    for (int i = 0; i < kTimedFrames; ++i)
        game.Step();
    figures.usPerFrame = (bench::ThreadCpuSeconds() - cpuBefore) * 1e6 / kTimedFrames;
    bench::PerfControl::Pause();
    figures.allocationsPerFrame =
        static_cast<double>(bench::AllocationCount() - allocationsBefore) / kTimedFrames;
    figures.objects = static_cast<double>(game.app().world().ObjectCount());
    figures.drawn = static_cast<double>(engine::RenderSystem::Get().LastFrame().Commands().size());
    figures.enemies = static_cast<double>(LiveEnemyCount());
    return figures;
}

struct Measured {
    NativeFigures native;
    std::optional<double> coldStartInstructions;
    std::optional<double> instructionsPerFrame;
};

// Runs the scenario natively and, unless this is the child, under callgrind too. Returns nothing
// in the child.
template <class Scenario>
std::optional<Measured> Measure(benchmark::State& state, const std::string& name,
                                const std::string& benchmarkName, Scenario&& scenario) {
    if (bench::Callgrind::ChildScenario() == name) {
        scenario(true);
        state.SkipWithError("callgrind child");
        return std::nullopt;
    }
    Measured measured;
    for (auto _ : state)
        measured.native = scenario(false);
    const auto sections = bench::Callgrind::RunSectionsUnderCallgrind("^" + benchmarkName + "/", name);
    if (sections) {
        if (const auto it = sections->find(kColdStart); it != sections->end())
            measured.coldStartInstructions = static_cast<double>(it->second);
        if (const auto it = sections->find(kSteadyFrames); it != sections->end())
            measured.instructionsPerFrame = static_cast<double>(it->second) / kMeasuredFrames;
    }
    return measured;
}

void ReportNative(benchmark::State& state, const NativeFigures& native) {
    state.counters["us_per_frame"] = native.usPerFrame;
    state.counters["allocations/frame"] = native.allocationsPerFrame;
    state.counters["objects"] = native.objects;
    state.counters["drawn"] = native.drawn;
    state.counters["enemies"] = native.enemies;
}

std::optional<Measured> defaultWorld;

void BM_DefaultWorldInstructions(benchmark::State& state) {
    auto measured = Measure(state, "default", "BM_DefaultWorldInstructions",
                            [](bool child) { return PlayToSteadyFrames(child, true); });
    if (!measured)
        return;
    ReportNative(state, measured->native);
    state.counters["cold_start_ms"] = measured->native.coldStartMs;
    state.counters["frames_to_play"] = measured->native.framesToPlay;
    if (measured->coldStartInstructions)
        state.counters["cold_start_instructions"] = *measured->coldStartInstructions;
    if (measured->instructionsPerFrame)
        state.counters["instructions/frame"] = *measured->instructionsPerFrame;
    defaultWorld = measured;
}
BENCHMARK(BM_DefaultWorldInstructions)->Iterations(1)->Unit(benchmark::kMillisecond);

constexpr int kEnemyFactor = 16;

void BM_Enemies16xInstructions(benchmark::State& state) {
    auto measured = Measure(state, "enemies16x", "BM_Enemies16xInstructions", [](bool child) {
        const bench::ScaledEnemyContent content(kEnemyFactor);
        return PlayToSteadyFrames(child, false);
    });
    if (!measured)
        return;
    ReportNative(state, measured->native);
    if (measured->instructionsPerFrame)
        state.counters["instructions/frame"] = *measured->instructionsPerFrame;
    if (!defaultWorld)
        return;
    const NativeFigures& base = defaultWorld->native;
    if (base.usPerFrame > 0.0)
        state.counters["x_default_world_time"] = measured->native.usPerFrame / base.usPerFrame;
    if (!measured->instructionsPerFrame || !defaultWorld->instructionsPerFrame)
        return;
    const double extra = *measured->instructionsPerFrame - *defaultWorld->instructionsPerFrame;
    state.counters["x_default_world"] = *measured->instructionsPerFrame / *defaultWorld->instructionsPerFrame;
    if (measured->native.objects > base.objects)
        state.counters["instructions_per_added_object"] = extra / (measured->native.objects - base.objects);
    if (measured->native.drawn > base.drawn)
        state.counters["instructions_per_added_drawn"] = extra / (measured->native.drawn - base.drawn);
}
BENCHMARK(BM_Enemies16xInstructions)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
