// The default world with every enemy pack spawned and every enemy running: the real content
// from the loading scene, headless, with the room controller's off-screen pause switched off
// (its radius covers the whole world), so that all enemies walk their brains every frame.
// After frame 1000 it times steady frames and counts their heap allocations (the goal is none).
// Counters: us_per_frame, us_per_enemy (frame time over the live enemies), enemies and
// allocations_1000_to_2000 (the count over those exact frames).
#include <benchmark/benchmark.h>

#include "bench/support/FrameLoop.h"
#include "bench/support/HeadlessGame.h"
#include "entities/Enemy/EnemyStatusField.h"
#include "world/rooms/RoomController.h"

namespace {

constexpr int kSteadyFrom = 1000;
constexpr int kSteadyTo = 2000;
// Larger than the stacked rooms: every enemy is near the camera for the pause check.
constexpr float kWholeWorld = 100000.0f;

void BM_EnemyWorldSteadyFrame(benchmark::State& state) {
    bench::HeadlessGame game;
    engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene);
    bool pauseSwitchedOff = false;
    for (int frame = 1; frame < kSteadyFrom; ++frame) {
        if (!pauseSwitchedOff)
            if (RoomController* rooms = RoomController::Instance()) {
                rooms->_safeDistance = kWholeWorld;
                pauseSwitchedOff = true;
            }
        game.Step();
    }
    const long long atSteadyStart = bench::AllocationCount();
    for (int frame = kSteadyFrom; frame < kSteadyTo; ++frame)
        game.Step();
    const long long inSteadyFrames = bench::AllocationCount() - atSteadyStart;

    const double secondsPerFrame = bench::RunFrames(state, [&game] { game.Step(); });
    const auto enemies = static_cast<double>(LiveEnemyCount());
    state.counters["us_per_frame"] = secondsPerFrame * 1e6;
    state.counters["us_per_enemy"] = enemies > 0 ? secondsPerFrame * 1e6 / enemies : 0.0;
    state.counters["enemies"] = enemies;
    state.counters["allocations_1000_to_2000"] = static_cast<double>(inSteadyFrames);
}
BENCHMARK(BM_EnemyWorldSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
