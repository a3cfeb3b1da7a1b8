#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Json.h"
#include "platform/CallLog.h"
#include "platform/Event.h"
#include "platform/Lifetime.h"
#include "platform/MainThreadTimers.h"
#include "platform/OutcomeScript.h"
#include "platform/RemoteConfigSource.h"
#include "platform/ServicesCore.h"
#include "platform/Task.h"

namespace platform {

// Where the values being read came from: nothing yet (every read gives the caller's default),
// the cache of an earlier run, or this run's successful fetch.
enum class ConfigOrigin { Default, Cached, Remote };

enum class FetchStatus { Success, Failed };

struct FetchResponse {
    FetchStatus status = FetchStatus::Failed;
    ConfigOrigin origin = ConfigOrigin::Default;  // of the values readable after the fetch
    std::string error;
};

// The online services suite's remote configuration: string-keyed values fetched from a source.
// Reads give the values of the last successful fetch, else those cached by an earlier run
// (services/remote_cache.json), else the caller's default. A key that is present with an empty
// text reads as "", not as the default. Fetched values reach the cache only when the game has
// accepted them (KeepForLaterRuns), so values it refused never come back at a later start.
class RemoteConfig {
public:
    struct Scripts {
        OutcomeScript fetch;
    };
    static constexpr double kUsualLatencySeconds = 0.2;

    RemoteConfig(const ServicesCore& core, std::unique_ptr<RemoteConfigSource> source);

    // The suite's own reachability check.
    bool CheckForInternetConnection() const;

    // Needs an initialised suite and a connection. When it ends, successfully or not,
    // FetchCompleted is raised (after the task completes); a failed fetch leaves the values as
    // they were. The task fails with the reason of a failed fetch.
    Task<FetchResponse> FetchConfigs();
    Event<FetchResponse> FetchCompleted;

    // Caches the values of this run's fetch for later runs; nothing to do for values that came
    // from the cache or once they are kept.
    void KeepForLaterRuns();

    bool HasKey(std::string_view key) const;
    // Texts as they are; other JSON values as their JSON text ("7", "true"); null and absent
    // keys give the default.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // Numbers, or texts that are entirely a number; the default otherwise.
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0) const;
    double GetDouble(std::string_view key, double defaultValue = 0.0) const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;
    std::vector<std::string> Keys() const;
    ConfigOrigin Origin() const { return origin_; }
    const engine::Json& Values() const { return values_; }

    Scripts& Script() { return scripts_; }
    CallLog& Calls() { return calls_; }

private:
    void LoadCache();
    void Apply(const engine::Json& values);
    void Fetch(const Task<FetchResponse>& task);
    const engine::Json* Find(std::string_view key) const;

    const ServicesCore& core_;
    std::unique_ptr<RemoteConfigSource> source_;
    engine::Json values_ = engine::Json::object();
    ConfigOrigin origin_ = ConfigOrigin::Default;
    bool kept_ = false;
    Scripts scripts_;
    CallLog calls_;
    MainThreadTimers timers_;
    Lifetime lifetime_;
};

}  // namespace platform
