/*
 * Keeps analytics calls in memory, appends each logged event to a file, and answers the dependency
 * check from a worker thread. The setters and LogEvent go through CheckThread, write to the call
 * log, and only then take mutex_ to change the recorded state. The same mutex guards stopping_,
 * workers_ and the off-thread count, so the accessors return copies made under it. Each dependency
 * check that gets an answer starts its own thread, and the destructor wakes and joins them.
 */
#include "platform/LocalAnalytics.h"

#include <chrono>
#include <fstream>
#include <stdexcept>

#include "engine/reflect/Json.h"
#include "engine/util/Log.h"
#include "engine/util/MainThreadQueue.h"
#include "engine/util/WallClock.h"

namespace platform {
namespace {
// Starting from object() makes an empty list come out as {}. A name that occurs twice keeps its
// last value here, while the event in memory still holds both parameters.
engine::Json ParametersJson(const std::vector<AnalyticsParameter>& parameters) {
    engine::Json object = engine::Json::object();
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
    return object;
}
}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // The switch has no default label, so a compiler that checks switches can point out an
    // enumerator added later. Only a value outside the listed ones gets here.
    return "UnavailableOther";
}

// The path is only stored. AppendLine opens it for each event, so an unusable path shows as a
// warning at the first event and not here.
LocalAnalytics::LocalAnalytics(std::filesystem::path logFile) : logFile_(std::move(logFile)) {}

// The flag changes under the lock so that a worker between testing it and falling asleep cannot
// miss the wake-up. The lock is released before the joins, because a waking worker needs it. A
// worker already inside its continuation is waited for until that returns.
LocalAnalytics::~LocalAnalytics() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

// Cancellation wins over a scripted failure: with both set, the result is Cancelled and carries no
// error text. The scripted status is copied only on success, where the outcome field keeps its
// default.
DependencyCheckResult LocalAnalytics::ScriptedResult(const Outcome& outcome) const {
    DependencyCheckResult result;
    if (scripts_.cancel) {
        result.outcome = DependencyCheckResult::Outcome::Cancelled;
    } else if (outcome.kind == Outcome::Kind::Fail) {
        result.outcome = DependencyCheckResult::Outcome::Faulted;
        result.error = outcome.error.message;
    } else {
        result.status = scripts_.status;
    }
    return result;
}

void LocalAnalytics::CheckAndFixDependencies(DependencyContinuation continuation) {
    calls_.Record("CheckAndFixDependencies");
    // The script advances even when the continuation is empty, so such a call still uses up an
    // outcome.
    const Outcome outcome = scripts_.dependencyCheck.Next();
    if (outcome.kind == Outcome::Kind::NeverComplete || !continuation)
        return;
    // Built on the calling thread, so changing the script during the latency does not alter an
    // answer already under way.
    const DependencyCheckResult result = ScriptedResult(outcome);
    const auto latency = std::chrono::duration<double>(outcome.LatencyOr(kUsualLatencySeconds));
    // Held while the vector grows; the new thread blocks on the same mutex until this method
    // returns. Finished threads stay in workers_ until the destructor joins them.
    const std::lock_guard lock(mutex_);
    workers_.emplace_back([this, result, latency, continuation = std::move(continuation)] {
        {
            std::unique_lock wait(mutex_);
            // wait_for returns the predicate's value: true means the object is stopping and the
            // answer is dropped, false means the latency has passed. A spurious wake-up just tests
            // the flag again.
            if (wake_.wait_for(wait, latency, [this] { return stopping_; }))
                return;
        }
        // Runs with the mutex released, because a continuation that calls SetUserId or LogEvent
        // would otherwise lock it a second time on the same thread.
        continuation(result);
    });
}

// An off-thread call is reported and counted, but the caller carries on and does its work. This
// takes mutex_ itself, so call it before locking.
void LocalAnalytics::CheckThread(const std::string& call) {
    if (engine::MainThread::IsMainThread())
        return;
    engine::Log::Error("Analytics: " + call +
                       " was called off the main thread; hand the work to engine::MainThread::Post first");
    const std::lock_guard lock(mutex_);
    ++offMainThreadCalls_;
}

void LocalAnalytics::SetUserId(const std::string& id) {
    CheckThread("SetUserId");
    calls_.Record("SetUserId " + id);
    const std::lock_guard lock(mutex_);
    userId_ = id;
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    CheckThread("SetUserProperty");
    calls_.Record("SetUserProperty " + name + "=" + value);
    const std::lock_guard lock(mutex_);
    userProperties_[name] = value;
}

// Only warns; the event is stored and written unshortened. A name of exactly kMaxNameLength
// passes. Sizes are in bytes, so a non-ASCII character in UTF-8 counts more than once.
void LocalAnalytics::WarnBeyondLimits(const std::string& name,
                                      const std::vector<AnalyticsParameter>& parameters) const {
    if (name.empty() || name.size() > AnalyticsLimits::kMaxNameLength)
        engine::Log::Warning("Analytics: event name '" + name + "' is empty or longer than 40 characters");
    if (parameters.size() > AnalyticsLimits::kMaxParameters)
        engine::Log::Warning("Analytics: event '" + name + "' has more than 25 parameters");
    for (const AnalyticsParameter& parameter : parameters) {
        if (parameter.name.empty() || parameter.name.size() > AnalyticsLimits::kMaxNameLength)
            engine::Log::Warning("Analytics: parameter name '" + parameter.name + "' of event '" + name +
                                 "' is empty or longer than 40 characters");
        const auto* text = std::get_if<std::string>(&parameter.value);
        if (text != nullptr && text->size() > AnalyticsLimits::kMaxTextValueLength)
            engine::Log::Warning("Analytics: value of '" + parameter.name + "' of event '" + name +
                                 "' is longer than 100 characters");
    }
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    CheckThread("LogEvent");
    calls_.Record("LogEvent " + name + " " + ParametersJson(parameters).dump());
    // Comes after the call log entry and before any storing, so an event that fails by script
    // shows in Calls() but neither in Events() nor in the file.
    if (const Outcome outcome = scripts_.logEvent.Next(); outcome.kind == Outcome::Kind::Fail)
        throw std::runtime_error(outcome.error.message);
    WarnBeyondLimits(name, parameters);
    const std::lock_guard lock(mutex_);
    events_.push_back({name, parameters, userId_});
    // Written while the mutex is still held, so the lines follow the order of events_ and those of
    // two threads do not mix.
    AppendLine(events_.back());
}

void LocalAnalytics::AppendLine(const RecordedEvent& event) const {
    const engine::Json line{{"time", engine::WallClock::UtcNowSeconds()},
                            {"event", event.name},
                            {"userId", event.userId},
                            {"parameters", ParametersJson(event.parameters)}};
    // The file is opened and closed for each event, so a line does not wait in a buffer for later
    // ones. A failed open leaves the stream in a failed state, so the test below reports it too.
    std::ofstream file(logFile_, std::ios::app | std::ios::binary);
    if (!(file << line.dump() << '\n'))
        engine::Log::Warning("Analytics: cannot append to " + logFile_.string());
}

std::vector<RecordedEvent> LocalAnalytics::Events() const {
    const std::lock_guard lock(mutex_);
    return events_;
}

std::vector<std::string> LocalAnalytics::EventNames() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const RecordedEvent& event : events_)
        names.push_back(event.name);
    return names;
}

std::string LocalAnalytics::UserId() const {
    const std::lock_guard lock(mutex_);
    return userId_;
}

std::map<std::string, std::string> LocalAnalytics::UserProperties() const {
    const std::lock_guard lock(mutex_);
    return userProperties_;
}

int LocalAnalytics::OffMainThreadCalls() const {
    const std::lock_guard lock(mutex_);
    return offMainThreadCalls_;
}

}  // namespace platform
