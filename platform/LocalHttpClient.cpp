/*
 * Gives each request a task that a timer completes later: a scripted failure comes first, then the
 * offline error, then the router's answer.
 */
#include "platform/LocalHttpClient.h"

#include "platform/Connectivity.h"

namespace platform {

Task<HttpResponse> LocalHttpClient::Get(const std::string& url) {
    calls_.Record("GET " + url);
    Task<HttpResponse> task;
    const Outcome outcome = scripts_.get.Next();
    if (outcome.kind == Outcome::Kind::NeverComplete)
        return task;
    // Connectivity is read when the latency ends, so a connection lost meanwhile fails the
    // request. Capturing this works because timers_ drops waiting work when the client is
    // destroyed.
    timers_.After(outcome.LatencyOr(kUsualLatencySeconds), [this, task, outcome, url] {
        if (outcome.kind == Outcome::Kind::Fail)
            task.Succeed(ConnectionFailure(outcome.error.message));
        else if (!IsOnline())
            task.Succeed(ConnectionFailure("Cannot connect to destination host"));
        else
            task.Succeed(router_.Answer(url));
    });
    return task;
}

}  // namespace platform
