#pragma once

#include <cstdint>

namespace engine {

// Frame time as the game sees it. Advanced only by the world's frame loop, so a fake clock (a
// fixed frame time in tests and headless runs) and the wall clock behave the same.
class Time {
public:
    static float DeltaTime();  // scaled; the fixed step inside physics steps
    static float UnscaledDeltaTime();
    static float FixedDeltaTime() { return kFixedDeltaTime; }
    static float TimeScale();
    static void SetTimeScale(float scale);
    static double TimeSinceStart();  // scaled seconds
    static double UnscaledTime();
    static double RealtimeSinceStartup();
    static double FixedTime();
    static std::int64_t FrameCount();
    static std::int64_t PhysicsStepCount();
    static bool InFixedStep();

    static constexpr float kFixedDeltaTime = 0.02f;
    // A long hitch is cut to this, so a stall never runs hundreds of physics steps.
    static constexpr float kMaximumDeltaTime = 0.3333333f;

    // Frame loop only.
    struct State {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float timeScale = 1.0f;
        double time = 0.0;
        double unscaledTime = 0.0;
        double fixedTime = 0.0;
        double fixedAccumulator = 0.0;
        std::int64_t frameCount = 0;
        std::int64_t physicsSteps = 0;
        bool inFixedStep = false;
    };
    static State& Mutable();
    static void Reset();
};

}  // namespace engine
