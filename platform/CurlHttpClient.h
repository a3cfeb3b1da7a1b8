#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/CallLog.h"
#include "platform/Http.h"
#include "platform/Lifetime.h"
#include "platform/ServiceSettings.h"

namespace platform {

// Real HTTP(S) GETs: each request runs on a worker thread of its own and its response comes
// back through the main-thread queue. Offline (no device reachability) a request fails at once
// with a connection error, without touching the network. Destroying the client aborts running
// requests and waits for their threads; their tasks never complete.
class CurlHttpClient : public HttpClient {
public:
    explicit CurlHttpClient(HttpLimits limits);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    Task<HttpResponse> Get(const std::string& url) override;
    CallLog& Calls() { return calls_; }

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    void JoinFinishedWorkers();

    HttpLimits limits_;
    std::atomic<bool> stop_{false};
    std::vector<Worker> workers_;
    CallLog calls_;
    Lifetime lifetime_;
};

}  // namespace platform
