/*
 * Holds one set of key-value pairs and swaps it as a whole, first from the cache at construction
 * and then from each successful fetch. FetchConfigs runs through the script, and an outcome not
 * scripted to fail or hang leads to Fetch, which asks the source and applies its reply. The typed
 * getters go through Find and differ only in the conversions they accept. Writing the cache is a
 * separate step that the caller takes after a fetch.
 */
#include "platform/RemoteConfig.h"

#include <charconv>

#include "engine/util/Log.h"
#include "platform/Connectivity.h"
#include "platform/JsonFile.h"
#include "platform/ScriptedCall.h"
#include "platform/ServicePaths.h"

namespace platform {
namespace {
// Accepts a text only if the parse consumes all of it: "12" passes, while "12abc" stops at the "a"
// and is refused. Leading spaces, a leading plus sign and numbers out of range for the type are
// refused too.
template <class Number>
bool ParseWholeText(const std::string& text, Number& out) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && stop == end && !text.empty();
}
}  // namespace

RemoteConfig::RemoteConfig(const ServicesCore& core, std::unique_ptr<RemoteConfigSource> source)
    : core_(core), source_(std::move(source)) {
    LoadCache();
}

void RemoteConfig::LoadCache() {
    const std::optional<engine::Json> cache = ReadJsonObjectFile(ServicePaths::RemoteCache());
    if (!cache)
        return;
    const auto values = cache->find("values");
    // An unusable cache leaves the origin at Default, so reads give the caller's defaults until a
    // fetch succeeds.
    if (values == cache->end() || !values->is_object()) {
        engine::Log::Warning("Remote configuration: the cache holds no values; ignoring it");
        return;
    }
    values_ = *values;
    origin_ = ConfigOrigin::Cached;
}

bool RemoteConfig::CheckForInternetConnection() const {
    return IsOnline();
}

Task<FetchResponse> RemoteConfig::FetchConfigs() {
    calls_.Record("FetchConfigs");
    Task<FetchResponse> task = RunScripted<FetchResponse>(timers_, scripts_.fetch, kUsualLatencySeconds,
                                                          [this](const Task<FetchResponse>& t) { Fetch(t); });
    // One continuation covers scripted failures and real answers alike. A failure is turned into a
    // response that carries the current origin, for example Cached if the cached values are still
    // in use. A call scripted never to complete raises no event.
    task.Then([this, alive = lifetime_.Watch()](const Task<FetchResponse>& t) {
        if (alive.expired())
            return;
        FetchCompleted.Raise(t.Succeeded() ? t.Value()
                                           : FetchResponse{FetchStatus::Failed, origin_, t.Error().message});
    });
    return task;
}

void RemoteConfig::Fetch(const Task<FetchResponse>& task) {
    // Runs after the scripted latency, so it judges the connection as it is then, not as it was
    // when the call was made.
    if (const ServiceError error = core_.CheckInitializedAndOnline(); error.IsError()) {
        task.Fail(error);
        return;
    }
    source_->Fetch().Then([this, task, alive = lifetime_.Watch()](const Task<engine::Json>& fetched) {
        // The source may answer after this object is gone; the watch is tested before any member
        // is touched, and the task then stays pending.
        if (alive.expired())
            return;
        if (fetched.Failed()) {
            engine::Log::Warning("Remote configuration: fetch failed: " + fetched.Error().message);
            task.Fail(fetched.Error());
            return;
        }
        // Must come before Succeed, so that the response reports Remote and whoever is told of the
        // success already reads the new values.
        Apply(fetched.Value());
        task.Succeed({FetchStatus::Success, origin_, {}});
    });
}

void RemoteConfig::Apply(const engine::Json& values) {
    values_ = values;
    origin_ = ConfigOrigin::Remote;
    // Every fetch brings values that are not yet in the cache, even if an earlier fetch of this
    // run was kept.
    kept_ = false;
}

void RemoteConfig::KeepForLaterRuns() {
    if (origin_ != ConfigOrigin::Remote || kept_)
        return;
    // Takes the result of the write, so a failed write is tried again at the next call.
    kept_ = WriteJsonFile(ServicePaths::RemoteCache(), engine::Json{{"values", values_}});
}

const engine::Json* RemoteConfig::Find(std::string_view key) const {
    const auto found = values_.find(key);
    // Treating null as absent here gives HasKey and all the getters the same rule. The pointer
    // refers into values_, so it must not be held across a fetch.
    if (found == values_.end() || found->is_null())
        return nullptr;
    return &*found;
}

bool RemoteConfig::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

std::string RemoteConfig::GetString(std::string_view key, std::string_view defaultValue) const {
    const engine::Json* value = Find(key);
    if (value == nullptr)
        return std::string(defaultValue);
    return value->is_string() ? value->get<std::string>() : value->dump();
}

std::int64_t RemoteConfig::GetLong(std::string_view key, std::int64_t defaultValue) const {
    const engine::Json* value = Find(key);
    std::int64_t parsed = 0;
    // A fractional JSON number such as 7.5 is not truncated but gives the default, and so does the
    // text "7.5", because the integer parse stops at the point.
    if (value != nullptr && value->is_number_integer())
        return value->get<std::int64_t>();
    if (value != nullptr && value->is_string() && ParseWholeText(value->get<std::string>(), parsed))
        return parsed;
    return defaultValue;
}

double RemoteConfig::GetDouble(std::string_view key, double defaultValue) const {
    const engine::Json* value = Find(key);
    double parsed = 0.0;
    if (value != nullptr && value->is_number())
        return value->get<double>();
    if (value != nullptr && value->is_string() && ParseWholeText(value->get<std::string>(), parsed))
        return parsed;
    return defaultValue;
}

bool RemoteConfig::GetBool(std::string_view key, bool defaultValue) const {
    const engine::Json* value = Find(key);
    if (value != nullptr && value->is_boolean())
        return value->get<bool>();
    if (value != nullptr && value->is_string()) {
        // Only these exact lower-case texts count; "True", "1" and the JSON number 1 give the
        // default.
        if (value->get<std::string>() == "true")
            return true;
        if (value->get<std::string>() == "false")
            return false;
    }
    return defaultValue;
}

std::vector<std::string> RemoteConfig::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_.items()) {
        // Skips nulls to agree with HasKey.
        if (!value.is_null())
            keys.push_back(key);
    }
    return keys;
}

}  // namespace platform
