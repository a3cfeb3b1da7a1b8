#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/Http.h"

namespace platform {

struct ServiceSettings;

// How the local HTTP client answers: by the longest registered prefix of the address. An
// address no route matches gets a 404. Tests replace routes to script the servers.
class HttpRouter {
public:
    using Handler = std::function<HttpResponse(const std::string& url)>;

    // Replaces the route of the same prefix.
    void Route(const std::string& prefix, Handler handler);
    void Remove(const std::string& prefix);
    void Clear() { routes_.clear(); }
    HttpResponse Answer(const std::string& url) const;

    // The maker's servers as the game expects them:
    // - the house-ad feed, adServerUrl + "/adb": 200 with the JSON {"action", "body"} of the
    //   settings' localFeedReply (by default an HTML banner);
    // - the install-tracking endpoint, trackingUrl + "/": 200 with the text "OK".
    void AddDefaultRoutes(const ServiceSettings& settings);

    static Handler Reply(long code, std::string body);

private:
    std::map<std::string, Handler> routes_;
};

}  // namespace platform
