/*
 * Runs each GET on its own thread and hands the response back through the main-thread queue. Get()
 * first clears away threads that have ended, then either posts a connection failure or starts a
 * worker. The workers use this object's stop flag, so the destructor has to join them before the
 * members go.
 */
#include "platform/CurlHttpClient.h"

#include <curl/curl.h>

#include <mutex>

#include "engine/util/Log.h"
#include "engine/util/MainThreadQueue.h"
#include "platform/Connectivity.h"
#include "platform/CurlTransfer.h"

namespace platform {
namespace {
void StartCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            engine::Log::Error("HTTP: the HTTP library failed to start");
    });
}

void CompleteOnMainThread(Task<HttpResponse> task, HttpResponse response, std::weak_ptr<const int> alive) {
    engine::MainThread::Post([task = std::move(task), response = std::move(response), alive] {
        // The client may be destroyed between the post and this run; the task is then left
        // uncompleted.
        if (!alive.expired())
            task.Succeed(response);
    });
}
}  // namespace

CurlHttpClient::CurlHttpClient(HttpLimits limits) : limits_(limits) {
    StartCurlOnce();
}

CurlHttpClient::~CurlHttpClient() {
    // Must be set before joining, or each join could last until its request ends by itself.
    stop_ = true;
    for (Worker& worker : workers_)
        worker.thread.join();
}

void CurlHttpClient::JoinFinishedWorkers() {
    std::erase_if(workers_, [](Worker& worker) {
        // Skipping unfinished workers keeps Get() from waiting on a running request.
        if (!worker.finished->load())
            return false;
        worker.thread.join();
        return true;
    });
}

Task<HttpResponse> CurlHttpClient::Get(const std::string& url) {
    calls_.Record("GET " + url);
    JoinFinishedWorkers();
    Task<HttpResponse> task;
    if (!IsOnline()) {
        CompleteOnMainThread(task, ConnectionFailure("Cannot connect to destination host"),
                             lifetime_.Watch());
        return task;
    }
    auto finished = std::make_shared<std::atomic<bool>>(false);
    // The worker hands its copy of the task on, so the task is only ever released on the main
    // thread.
    std::thread thread([this, url, task, finished, alive = lifetime_.Watch(), limits = limits_]() mutable {
        HttpResponse response = PerformCurlGet(url, limits, stop_);
        CompleteOnMainThread(std::move(task), std::move(response), std::move(alive));
        // Set last, so a join that follows it waits only for the thread to exit.
        finished->store(true);
    });
    workers_.push_back({std::move(thread), std::move(finished)});
    return task;
}

}  // namespace platform
