/*
 * Builds the outcomes a test scripts and hands them out first in, first out. After one pushed
 * failure, the first Next gives that failure and later ones give the fallback.
 */
#include "platform/OutcomeScript.h"

#include <utility>

namespace platform {

Outcome Outcome::Success(double latencySeconds) {
    Outcome outcome;
    outcome.latencySeconds = latencySeconds;
    return outcome;
}

Outcome Outcome::Failure(std::string message, ServiceErrorKind kind, double latencySeconds) {
    Outcome outcome;
    outcome.kind = Kind::Fail;
    outcome.latencySeconds = latencySeconds;
    // A kind of None is swapped for Other, so a failed outcome never carries the kind that means
    // no error.
    outcome.error = {kind == ServiceErrorKind::None ? ServiceErrorKind::Other : kind, std::move(message)};
    return outcome;
}

Outcome Outcome::Never() {
    Outcome outcome;
    outcome.kind = Kind::NeverComplete;
    return outcome;
}

void OutcomeScript::Push(Outcome outcome) {
    queued_.push_back(std::move(outcome));
}

void OutcomeScript::SetFallback(Outcome outcome) {
    fallback_ = std::move(outcome);
}

Outcome OutcomeScript::Next() {
    if (queued_.empty())
        return fallback_;
    // Moving is enough here because the entry is popped next, while the fallback above is copied
    // so that it can serve again.
    Outcome next = std::move(queued_.front());
    queued_.pop_front();
    return next;
}

void OutcomeScript::Reset() {
    queued_.clear();
    fallback_ = Outcome{};
}

}  // namespace platform
