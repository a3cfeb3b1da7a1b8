/*
 * Supplies the parts of a routine that need the clock, its owner or its coroutine frame.
 * Suspending stores a wait record in the promise, nested routines start under the parent's owner,
 * and escaped exceptions are reported there. A Routine owns its frame until Release hands it on.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/CallbackGuard.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/util/Log.h"

namespace engine {

void routine_detail::Arm(RoutineWait& wait, RoutineWait::Kind kind, double seconds) {
    const Time::State& t = Time::Mutable();
    // Clears any condition or awaited routine left from the previous wait.
    wait = {};
    wait.kind = kind;
    wait.requestedFrame = t.frameCount;
    wait.requestedStep = t.physicsSteps;
    // At scaled time 10.0, a wait of 0.5 resumes at 10.5.
    if (kind == RoutineWait::Kind::ScaledSeconds)
        wait.resumeAt = t.time + seconds;
    if (kind == RoutineWait::Kind::RealSeconds)
        wait.resumeAt = t.unscaledTime + seconds;
}

void Routine::promise_type::unhandled_exception() {
    if (auto self = state.lock(); self && self->owner) {
        ReportCallbackException(*self->owner, "Routine");
        return;
    }
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Exception(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::Exception("Routine failed with an unknown exception");
    }
}

Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(Routine child) {
    auto self = state.lock();
    // Without an owner the child is never started; the empty awaiter counts as ready, so the
    // parent carries on at once.
    if (!self || !self->owner)
        return NestedAwaiter{};
    RoutineHandle started = self->owner->StartRoutine(std::move(child));
    return NestedAwaiter{started.State()};
}

bool Routine::promise_type::NestedAwaiter::await_ready() const {
    auto c = child.lock();
    // An expired state counts as ended, so the parent cannot wait on a routine that is gone.
    return !c || c->done;
}

void Routine::promise_type::NestedAwaiter::await_suspend(std::coroutine_handle<promise_type> h) const {
    h.promise().wait = {};
    h.promise().wait.kind = RoutineWait::Kind::Routine;
    h.promise().wait.other = child;
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

}  // namespace engine
