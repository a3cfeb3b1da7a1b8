#pragma once

#include <functional>
#include <utility>

#include "platform/MainThreadTimers.h"
#include "platform/OutcomeScript.h"
#include "platform/Task.h"

namespace platform {

// Runs one call of a stand-in by its script: after the outcome's latency, either fails with the
// scripted error or runs `complete`, which decides the real answer from the state at that
// moment (so going offline during a call is noticed). A call scripted never to complete
// returns a task that stays pending.
template <class T>
Task<T> RunScripted(MainThreadTimers& timers, OutcomeScript& script, double usualLatencySeconds,
                    std::function<void(const Task<T>&)> complete) {
    Task<T> task;
    const Outcome outcome = script.Next();
    if (outcome.kind == Outcome::Kind::NeverComplete)
        return task;
    timers.After(outcome.LatencyOr(usualLatencySeconds), [task, outcome, complete = std::move(complete)] {
        if (outcome.kind == Outcome::Kind::Fail)
            task.Fail(outcome.error);
        else
            complete(task);
    });
    return task;
}

}  // namespace platform
