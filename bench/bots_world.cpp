// The default world with its robots at work: the collector waiting for cargo, the helper hunting
// its room's pack and the terminator beside the character, each alone and all three together.
// The baseline is the same world with the robots switched off, timed the same way, so the
// difference is what the robots cost a frame. Counters: us_per_frame, us_per_bot (over the
// baseline, divided by the robots at work), allocations/frame (the goal is none for the robots'
// own steps; the helper's targets take damage, and a zapped robot's widgets allocate as they do
// under the character's zapper) and x_robots_off.
#include <benchmark/benchmark.h>

#include "bench/support/Baseline.h"
#include "bench/support/FrameLoop.h"
#include "bench/support/HeadlessGame.h"
#include "entities/Bots/CollectorBotController.h"
#include "entities/Bots/HelperBotController.h"
#include "entities/Bots/TerminatorBotController.h"

namespace {

constexpr int kSettleFrames = 1500;
const char* const kBaseline = "robots_off";

struct Robots {
    bool collector = false;
    bool helper = false;
    bool terminator = false;
    int Count() const { return int{collector} + int{helper} + int{terminator}; }
};

void SwitchOn(const Robots& robots) {
    if (CollectorBotController* collector = CollectorBotController::Instance())
        collector->Activate(robots.collector);
    if (HelperBotController* helper = HelperBotController::Instance())
        helper->Activate(robots.helper);
    if (TerminatorBotController* terminator = TerminatorBotController::Instance())
        terminator->Activate(robots.terminator);
}

double TimeSteadyFrames(benchmark::State& state, const Robots& robots) {
    bench::HeadlessGame game;
    engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene);
    for (int frame = 0; frame < kSettleFrames; ++frame)
        game.Step();
    SwitchOn(robots);
    for (int frame = 0; frame < kSettleFrames; ++frame)
        game.Step();
    const double seconds = bench::RunFrames(state, [&game] { game.Step(); });
    state.counters["us_per_frame"] = seconds * 1e6;
    return seconds;
}

void BM_DefaultWorldRobotsOff(benchmark::State& state) {
    bench::RecordBaseline(kBaseline, TimeSteadyFrames(state, {}));
}
BENCHMARK(BM_DefaultWorldRobotsOff)->Unit(benchmark::kMicrosecond);

void AtWork(benchmark::State& state, const Robots& robots) {
    const double seconds = TimeSteadyFrames(state, robots);
    bench::ReportRatio(state, kBaseline, seconds);
    const auto baseline = bench::Baselines().find(kBaseline);
    if (baseline != bench::Baselines().end())
        state.counters["us_per_bot"] = (seconds - baseline->second) * 1e6 / robots.Count();
}

void BM_DefaultWorldCollectorAtWork(benchmark::State& state) {
    AtWork(state, {.collector = true});
}
BENCHMARK(BM_DefaultWorldCollectorAtWork)->Unit(benchmark::kMicrosecond);

void BM_DefaultWorldHelperAtWork(benchmark::State& state) {
    AtWork(state, {.helper = true});
}
BENCHMARK(BM_DefaultWorldHelperAtWork)->Unit(benchmark::kMicrosecond);

void BM_DefaultWorldTerminatorAtWork(benchmark::State& state) {
    AtWork(state, {.terminator = true});
}
BENCHMARK(BM_DefaultWorldTerminatorAtWork)->Unit(benchmark::kMicrosecond);

void BM_DefaultWorldThreeRobotsAtWork(benchmark::State& state) {
    AtWork(state, {.collector = true, .helper = true, .terminator = true});
}
BENCHMARK(BM_DefaultWorldThreeRobotsAtWork)->Unit(benchmark::kMicrosecond);

}  // namespace
