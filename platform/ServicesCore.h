#pragma once

#include "platform/CallLog.h"
#include "platform/MainThreadTimers.h"
#include "platform/OutcomeScript.h"
#include "platform/Task.h"

namespace platform {

enum class ServicesState { Uninitialized, Initializing, Initialized };

// The online services suite's start-up. Signing in, fetching the remote configuration and the
// cloud stores all need it. It needs a connection; a failure leaves it uninitialised, so the
// caller may simply try again.
class ServicesCore {
public:
    struct Scripts {
        OutcomeScript initialize;
    };
    static constexpr double kUsualLatencySeconds = 0.1;

    // Completes at once (in the next drain) when already initialised.
    Task<> Initialize();
    ServicesState State() const { return state_; }
    bool IsInitialized() const { return state_ == ServicesState::Initialized; }
    // What the suite's other calls require: no error when initialised and online.
    ServiceError CheckInitializedAndOnline() const;

    Scripts& Script() { return scripts_; }
    CallLog& Calls() { return calls_; }

private:
    ServicesState state_ = ServicesState::Uninitialized;
    Scripts scripts_;
    CallLog calls_;
    MainThreadTimers timers_;
};

}  // namespace platform
