#pragma once

#include <filesystem>
#include <string>

#include "engine/reflect/Json.h"
#include "platform/Http.h"
#include "platform/Lifetime.h"
#include "platform/Task.h"

namespace platform {

// Where fetched remote values come from: a JSON object of key to value.
class RemoteConfigSource {
public:
    virtual ~RemoteConfigSource() = default;
    virtual Task<engine::Json> Fetch() = 0;
};

// Local mode: the bundled content/remote/remote_config.json, replaced as a whole by the data
// folder's services/remote_source.json when that exists, so a tester can feed new remote tables
// without a server. Neither file is ever written.
class LocalRemoteConfigSource : public RemoteConfigSource {
public:
    LocalRemoteConfigSource(std::filesystem::path bundled, std::filesystem::path override);
    Task<engine::Json> Fetch() override;

private:
    std::filesystem::path bundled_;
    std::filesystem::path override_;
};

// Http mode: a GET of one address whose body is the JSON object.
class HttpRemoteConfigSource : public RemoteConfigSource {
public:
    HttpRemoteConfigSource(HttpClient& http, std::string url) : http_(http), url_(std::move(url)) {}
    Task<engine::Json> Fetch() override;

private:
    HttpClient& http_;
    std::string url_;
    Lifetime lifetime_;
};

// The values of a remote configuration text; an error for anything but a JSON object.
Task<engine::Json> ParseRemoteValues(const std::string& text, const std::string& origin);

}  // namespace platform
