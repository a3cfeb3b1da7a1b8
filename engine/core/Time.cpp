/*
 * Answers time queries from one shared state that the frame loop writes through Mutable. During a
 * fixed step DeltaTime and TimeSinceStart switch to the fixed clock, so game code can use the same
 * calls in both kinds of update.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {
Time::State state;
}

Time::State& Time::Mutable() {
    return state;
}
void Time::Reset() {
    // Also puts the time scale back to 1.
    state = {};
}
float Time::DeltaTime() {
    return state.inFixedStep ? kFixedDeltaTime : state.deltaTime;
}
float Time::UnscaledDeltaTime() {
    return state.unscaledDeltaTime;
}
float Time::TimeScale() {
    return state.timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, so it can stop scaled time but not reverse it.
    state.timeScale = std::max(0.0f, scale);
}
double Time::TimeSinceStart() {
    return state.inFixedStep ? state.fixedTime : state.time;
}
double Time::UnscaledTime() {
    return state.unscaledTime;
}
double Time::RealtimeSinceStartup() {
    return state.unscaledTime;
}
double Time::FixedTime() {
    return state.fixedTime;
}
std::int64_t Time::FrameCount() {
    return state.frameCount;
}
std::int64_t Time::PhysicsStepCount() {
    return state.physicsSteps;
}
bool Time::InFixedStep() {
    return state.inFixedStep;
}

}  // namespace engine
