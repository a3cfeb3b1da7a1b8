#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Analytics.h"
#include "platform/CallLog.h"
#include "platform/OutcomeScript.h"

namespace platform {

struct RecordedEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    std::string userId;  // as set when the event was logged
};

// Analytics in process: every event goes to an in-memory list and, as one JSON line
// ({"time", "event", "userId", "parameters"}), to services/analytics.jsonl. It works the same
// offline, as the real SDK buffers events. The readiness check answers on a real worker thread
// after the script's latency in real seconds; calls made off the main thread are logged as
// errors and counted, so a continuation that forgot the hand-off shows in tests.
class LocalAnalytics : public Analytics {
public:
    struct Scripts {
        // Success completes with `status`; a failure faults the check with its message.
        OutcomeScript dependencyCheck;
        DependencyStatus status = DependencyStatus::Available;
        bool cancel = false;
        // A failure makes LogEvent throw its message, as an SDK call that fails does.
        OutcomeScript logEvent;
    };
    static constexpr double kUsualLatencySeconds = 0.02;

    explicit LocalAnalytics(std::filesystem::path logFile);
    ~LocalAnalytics() override;
    LocalAnalytics(const LocalAnalytics&) = delete;
    LocalAnalytics& operator=(const LocalAnalytics&) = delete;

    void CheckAndFixDependencies(DependencyContinuation continuation) override;
    void SetUserId(const std::string& id) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) override;

    std::vector<RecordedEvent> Events() const;
    std::vector<std::string> EventNames() const;
    std::string UserId() const;
    std::map<std::string, std::string> UserProperties() const;
    int OffMainThreadCalls() const;

    Scripts& Script() { return scripts_; }
    CallLog& Calls() { return calls_; }

private:
    void CheckThread(const std::string& call);
    void WarnBeyondLimits(const std::string& name, const std::vector<AnalyticsParameter>& parameters) const;
    void AppendLine(const RecordedEvent& event) const;
    DependencyCheckResult ScriptedResult(const Outcome& outcome) const;

    std::filesystem::path logFile_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
    std::vector<RecordedEvent> events_;
    std::string userId_;
    std::map<std::string, std::string> userProperties_;
    int offMainThreadCalls_ = 0;
    Scripts scripts_;
    CallLog calls_;
};

}  // namespace platform
