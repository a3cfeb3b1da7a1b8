#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace platform {

// Delayed work for the stand-ins, run from the engine's main-thread queue so that every answer
// reaches the game the way a real SDK's does: between frames, before the routines run. Delays
// count unscaled engine time, so tests with a fake frame clock stay fast and reproducible.
// Work still waiting when its owner is destroyed is dropped. Main thread only.
class MainThreadTimers {
public:
    MainThreadTimers();
    ~MainThreadTimers();
    MainThreadTimers(const MainThreadTimers&) = delete;
    MainThreadTimers& operator=(const MainThreadTimers&) = delete;

    // Runs `work` in the first drain of the main-thread queue at which `seconds` have passed,
    // never in the drain that is running now. Work due at the same drain runs in due order,
    // then in the order it was added.
    void After(double seconds, std::function<void()> work);
    std::size_t Pending() const;
    void CancelAll();

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace platform
