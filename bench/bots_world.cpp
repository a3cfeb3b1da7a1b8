// The default world with the three robots at work: the collector waiting for cargo, the helper
// hunting its room's pack and the terminator beside the character. The baseline is the same world
// with the robots switched off, timed the same way, so the difference over three is what one
// robot costs a frame. Counters: us_per_frame, us_per_bot (over the baseline), allocations/frame
// (the goal is none) and x_robots_off.
#include <benchmark/benchmark.h>

#include "bench/support/Baseline.h"
#include "bench/support/FrameLoop.h"
#include "bench/support/HeadlessGame.h"
#include "entities/Bots/CollectorBotController.h"
#include "entities/Bots/HelperBotController.h"
#include "entities/Bots/TerminatorBotController.h"

namespace {

constexpr int kSettleFrames = 1500;
constexpr int kRobots = 3;
const char* const kBaseline = "robots_off";

void SwitchRobots(bool on) {
    if (CollectorBotController* collector = CollectorBotController::Instance())
        collector->Activate(on);
    if (HelperBotController* helper = HelperBotController::Instance())
        helper->Activate(on);
    if (TerminatorBotController* terminator = TerminatorBotController::Instance())
        terminator->Activate(on);
}

double TimeSteadyFrames(benchmark::State& state, bool robotsOn) {
    bench::HeadlessGame game;
    engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene);
    for (int frame = 0; frame < kSettleFrames; ++frame)
        game.Step();
    SwitchRobots(robotsOn);
    for (int frame = 0; frame < kSettleFrames; ++frame)
        game.Step();
    const double seconds = bench::RunFrames(state, [&game] { game.Step(); });
    state.counters["us_per_frame"] = seconds * 1e6;
    return seconds;
}

void BM_DefaultWorldRobotsOff(benchmark::State& state) {
    bench::RecordBaseline(kBaseline, TimeSteadyFrames(state, false));
}
BENCHMARK(BM_DefaultWorldRobotsOff)->Unit(benchmark::kMicrosecond);

void BM_DefaultWorldRobotsAtWork(benchmark::State& state) {
    const double seconds = TimeSteadyFrames(state, true);
    bench::ReportRatio(state, kBaseline, seconds);
    const auto baseline = bench::Baselines().find(kBaseline);
    if (baseline != bench::Baselines().end())
        state.counters["us_per_bot"] = (seconds - baseline->second) * 1e6 / kRobots;
}
BENCHMARK(BM_DefaultWorldRobotsAtWork)->Unit(benchmark::kMicrosecond);

}  // namespace
