#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "platform/ServiceError.h"

namespace platform {

// The value of a task that only says "finished".
struct Done {};

// The outcome of an operation that ends later: a value or an error. Completed on the main thread
// only (work of other threads comes back through engine::MainThread), so it is read there
// without locks. A routine waits for it with `co_await task;` and sees it in the frame in which
// it completes, because the main-thread queue is drained before the routines run.
//
// An operation whose owner goes away before it ends never completes.
template <class T = Done>
class Task {
public:
    using Continuation = std::function<void(const Task&)>;

    Task() : state_(std::make_shared<State>()) {}

    bool IsDone() const { return state_->done; }
    bool Succeeded() const { return state_->done && !state_->error.IsError(); }
    bool Failed() const { return state_->done && state_->error.IsError(); }
    // Only meaningful once Succeeded(); a default value before that.
    const T& Value() const { return state_->value ? *state_->value : Empty(); }
    const ServiceError& Error() const { return state_->error; }

    // Runs on the main thread when the task completes, or at once when it already has.
    void Then(Continuation continuation) const {
        if (state_->done) {
            continuation(*this);
            return;
        }
        state_->continuations.push_back(std::move(continuation));
    }

    // The producing side. Later calls after the first are ignored.
    void Succeed(T value) const {
        if (state_->done)
            return;
        state_->value = std::move(value);
        Finish();
    }
    void Fail(ServiceError error) const {
        if (state_->done)
            return;
        if (!error.IsError())
            error.kind = ServiceErrorKind::Other;
        state_->error = std::move(error);
        Finish();
    }

    // Completes the way `finished` completed.
    void CompleteLike(const Task& finished) const {
        if (finished.Succeeded())
            Succeed(finished.Value());
        else
            Fail(finished.Error());
    }

    // co_await inside an engine::Routine.
    bool await_ready() const { return IsDone(); }
    void await_suspend(engine::Routine::Handle handle) const {
        engine::WaitUntil{[state = state_] { return state->done; }}.await_suspend(handle);
    }
    void await_resume() const {}

private:
    struct State {
        bool done = false;
        std::optional<T> value;
        ServiceError error;
        std::vector<Continuation> continuations;
    };

    static const T& Empty() {
        static const T empty{};
        return empty;
    }

    void Finish() const {
        state_->done = true;
        for (const auto& continuation : std::exchange(state_->continuations, {}))
            continuation(*this);
    }

    std::shared_ptr<State> state_;
};

// A task that has already completed, for answers known at once.
template <class T>
Task<T> SucceededTask(T value) {
    Task<T> task;
    task.Succeed(std::move(value));
    return task;
}

template <class T = Done>
Task<T> FailedTask(ServiceError error) {
    Task<T> task;
    task.Fail(std::move(error));
    return task;
}

}  // namespace platform
