#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "platform/ServiceError.h"

namespace platform {

// What a stand-in does with one call: succeed or fail after a latency, or never answer.
struct Outcome {
    enum class Kind { Succeed, Fail, NeverComplete };

    Kind kind = Kind::Succeed;
    // Seconds of unscaled engine time until the answer; negative means the operation's usual
    // latency.
    double latencySeconds = -1.0;
    ServiceError error;  // for Fail

    static Outcome Success(double latencySeconds = -1.0);
    static Outcome Failure(std::string message, ServiceErrorKind kind = ServiceErrorKind::Other,
                           double latencySeconds = -1.0);
    static Outcome Never();

    double LatencyOr(double usualSeconds) const {
        return latencySeconds < 0.0 ? usualSeconds : latencySeconds;
    }
};

// The outcomes a test wants one operation of a stand-in to have, consumed one per call in
// order; once the queue is empty every call gets the fallback (success at the usual latency
// unless changed). Main thread only.
class OutcomeScript {
public:
    void Push(Outcome outcome);
    void SetFallback(Outcome outcome);
    Outcome Next();
    std::size_t Queued() const { return queued_.size(); }
    // Empties the queue and restores the plain fallback.
    void Reset();

private:
    std::deque<Outcome> queued_;
    Outcome fallback_;
};

}  // namespace platform
