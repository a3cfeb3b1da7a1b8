#pragma once

#include "platform/CallLog.h"
#include "platform/Http.h"
#include "platform/HttpRouter.h"
#include "platform/MainThreadTimers.h"
#include "platform/OutcomeScript.h"

namespace platform {

// HTTP without a socket: the router answers after the script's latency. Offline, and for a
// scripted failure, the request ends with a connection error (the failure's message).
class LocalHttpClient : public HttpClient {
public:
    struct Scripts {
        OutcomeScript get;
    };
    static constexpr double kUsualLatencySeconds = 0.05;

    Task<HttpResponse> Get(const std::string& url) override;

    HttpRouter& Router() { return router_; }
    Scripts& Script() { return scripts_; }
    CallLog& Calls() { return calls_; }

private:
    HttpRouter router_;
    Scripts scripts_;
    CallLog calls_;
    MainThreadTimers timers_;
};

}  // namespace platform
