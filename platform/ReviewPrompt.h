#pragma once

#include <string>

#include "platform/CallLog.h"
#include "platform/MainThreadTimers.h"
#include "platform/OutcomeScript.h"
#include "platform/Task.h"

namespace platform {

// What the store hands out for one review flow.
struct ReviewInfo {
    std::string token;
};

// The store's in-app review prompt. Here it only logs what it would show. Asking for a flow
// needs a connection, as the store's does; launching needs the info of a successful request.
class ReviewPrompt {
public:
    struct Scripts {
        OutcomeScript request;
        OutcomeScript launch;
    };
    static constexpr double kUsualLatencySeconds = 0.1;

    Task<ReviewInfo> RequestReviewFlow();
    Task<> LaunchReviewFlow(const ReviewInfo& info);
    int PromptsShown() const { return promptsShown_; }

    Scripts& Script() { return scripts_; }
    CallLog& Calls() { return calls_; }

private:
    int promptsShown_ = 0;
    int requests_ = 0;
    Scripts scripts_;
    CallLog calls_;
    MainThreadTimers timers_;
};

}  // namespace platform
