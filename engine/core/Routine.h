#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
struct RoutineState;

// What a suspended routine waits for. Checked by the world's routine phase after the updates
// (physics-step waits right after each physics step).
struct RoutineWait {
    enum class Kind { None, Frame, ScaledSeconds, RealSeconds, PhysicsStep, Condition, Routine };
    Kind kind = Kind::None;
    double resumeAt = 0.0;            // scaled or real time, by kind
    std::int64_t requestedFrame = 0;  // a wait never ends in the frame it began
    std::int64_t requestedStep = 0;
    std::function<bool()> condition;    // resume once it returns true
    std::weak_ptr<RoutineState> other;  // resume once that routine has ended
};

// The return type of a routine: `Routine Blink() { co_await WaitForSeconds{0.5f}; ... }`.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::weak_ptr<RoutineState> state;

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // `co_await OtherRoutine()` runs the other routine under the same owner and waits for it.
        struct NestedAwaiter {
            std::weak_ptr<RoutineState> child;
            bool await_ready() const;
            void await_suspend(std::coroutine_handle<promise_type> h) const;
            void await_resume() const {}
        };
        NestedAwaiter await_transform(Routine child);
        template <class Awaitable>
        Awaitable&& await_transform(Awaitable&& a) {
            return std::forward<Awaitable>(a);
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

// Live state of a started routine, shared by the scheduler and handles.
struct RoutineState {
    Routine::Handle handle;
    Component* owner = nullptr;
    bool done = false;
    bool running = false;
};

// Refers to a started routine; empty or finished handles are harmless to stop.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const {
        auto s = state_.lock();
        return s && !s->done;
    }
    std::weak_ptr<RoutineState> State() const { return state_; }
    explicit operator bool() const { return IsRunning(); }

    // `co_await handle` waits until that routine has ended.
    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {};
        h.promise().wait.kind = RoutineWait::Kind::Routine;
        h.promise().wait.other = state_;
    }
    void await_resume() const {}

private:
    std::weak_ptr<RoutineState> state_;
};

namespace routine_detail {
void Arm(RoutineWait& wait, RoutineWait::Kind kind, double seconds);
}

// Waits scaled seconds: frozen while the time scale is 0.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const {
        routine_detail::Arm(h.promise().wait, RoutineWait::Kind::ScaledSeconds, seconds);
    }
    void await_resume() const {}
};

// Waits unscaled (real) seconds.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const {
        routine_detail::Arm(h.promise().wait, RoutineWait::Kind::RealSeconds, seconds);
    }
    void await_resume() const {}
};

// Waits one frame: resumes in the next frame's routine phase.
struct NextFrame {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const {
        routine_detail::Arm(h.promise().wait, RoutineWait::Kind::Frame, 0);
    }
    void await_resume() const {}
};

// Resumes right after the next physics step.
struct WaitForFixedUpdate {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const {
        routine_detail::Arm(h.promise().wait, RoutineWait::Kind::PhysicsStep, 0);
    }
    void await_resume() const {}
};

// Resumes in the first routine phase in which the condition holds (checked once a frame).
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) const {
        routine_detail::Arm(h.promise().wait, RoutineWait::Kind::Condition, 0);
        h.promise().wait.condition = condition;
    }
    void await_resume() const {}
};

inline WaitUntil WaitWhile(std::function<bool()> condition) {
    return WaitUntil{[c = std::move(condition)] { return !c(); }};
}

}  // namespace engine
