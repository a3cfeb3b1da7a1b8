/*
 * Plays the two steps of a store review: a request yields a token, and a launch given that token
 * counts and logs a prompt. Both go through RunScripted, so the checks in the lambdas run after
 * the latency, and not at all for a scripted failure.
 */
#include "platform/ReviewPrompt.h"

#include "engine/util/Log.h"
#include "platform/Connectivity.h"
#include "platform/ScriptedCall.h"

namespace platform {

Task<ReviewInfo> ReviewPrompt::RequestReviewFlow() {
    calls_.Record("RequestReviewFlow");
    return RunScripted<ReviewInfo>(timers_, scripts_.request, kUsualLatencySeconds,
                                   [this](const Task<ReviewInfo>& t) {
                                       if (!IsOnline()) {
                                           t.Fail(NoConnectionError());
                                           return;
                                       }
                                       // The count rises only on success, so the first granted
                                       // request gets "review-1" whatever failed before it.
                                       t.Succeed(ReviewInfo{"review-" + std::to_string(++requests_)});
                                   });
}

Task<> ReviewPrompt::LaunchReviewFlow(const ReviewInfo& info) {
    calls_.Record("LaunchReviewFlow " + info.token);
    // The info is captured by copy because the caller's reference may be gone when the timer
    // fires.
    return RunScripted<Done>(timers_, scripts_.launch, kUsualLatencySeconds, [this, info](const Task<>& t) {
        if (info.token.empty()) {
            t.Fail(ServiceError::Validation("No review flow was requested"));
            return;
        }
        ++promptsShown_;
        engine::Log::Info("Review prompt: the store's in-app review dialog would be shown now");
        t.Succeed({});
    });
}

}  // namespace platform
