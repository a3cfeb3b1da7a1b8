#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/ServiceMode.h"

namespace platform {

// Limits of real HTTP requests (http mode).
struct HttpLimits {
    double timeoutSeconds = 10.0;  // the whole request, redirects included
    int maxRedirects = 5;
    std::int64_t maxBodyBytes = 4 * 1024 * 1024;

    template <class V>
    void Fields(V& v) {
        v("timeoutSeconds", timeoutSeconds);
        v("maxRedirects", maxRedirects);
        v("maxBodyBytes", maxBodyBytes);
    }
};

// What the local house-ad feed answers: the reply's "action" and "body".
struct LocalFeedReply {
    std::string action = "normal";
    std::string body =
        "<html><body style=\"margin:0;background:#203040;color:#fff;font:16px sans-serif\">"
        "<a href=\"https://example.com/\">House banner</a></body></html>";

    template <class V>
    void Fields(V& v) {
        v("action", action);
        v("body", body);
    }
};

// The services settings: the data folder's services/settings.json, every key optional. The
// --services flag overrides "services".
struct ServiceSettings {
    std::string services = "local";
    // http mode: where the remote configuration (a JSON object of values) is fetched.
    std::string remoteConfigUrl = "https://config.hoplin.invalid/remote_config.json";
    // The maker's ad server (house-ad feed under "/adb") and the install-tracking endpoint.
    std::string adServerUrl = "https://ads.hoplin.invalid";
    std::string trackingUrl = "https://track.hoplin.invalid";
    // Shared with the maker's servers, so settings: the byte added to every byte of the feed
    // query before its Base64 encoding (an obfuscation, not a cipher), and the account token of
    // the install ping. Without a token the ping is not sent.
    int feedQueryByteShift = 0;
    std::string trackingAccountToken;
    HttpLimits http;
    // Local ads: delay until a load is filled, and how long a full-screen ad shows.
    double adFillSeconds = 0.5;
    double adPlaceholderSeconds = 3.0;
    LocalFeedReply localFeedReply;
    // What the OS bridge reports as the device's IPv4 address outside http mode, where looking
    // up the host name could open a socket.
    std::string localIpv4Address = "192.168.0.23";

    template <class V>
    void Fields(V& v) {
        v("services", services);
        v("remoteConfigUrl", remoteConfigUrl);
        v("adServerUrl", adServerUrl);
        v("trackingUrl", trackingUrl);
        v("feedQueryByteShift", feedQueryByteShift);
        v("trackingAccountToken", trackingAccountToken);
        v("http", http);
        v("adFillSeconds", adFillSeconds);
        v("adPlaceholderSeconds", adPlaceholderSeconds);
        v("localFeedReply", localFeedReply);
        v("localIpv4Address", localIpv4Address);
    }

    // The mode named by `services`; Local, with a warning, for an unknown name.
    ServiceMode Mode() const;

    // Defaults for a missing file; a broken one is logged and moved aside.
    static ServiceSettings Load(const std::filesystem::path& path);
    static ServiceSettings LoadFromDataFolder();
    bool Save(const std::filesystem::path& path) const;
};

}  // namespace platform
