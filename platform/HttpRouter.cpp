/*
 * Keeps handlers in a map keyed by address prefix and lets the most specific match answer. Reply
 * makes fixed answers, which AddDefaultRoutes registers.
 */
#include "platform/HttpRouter.h"

#include "engine/reflect/Json.h"
#include "platform/ServiceSettings.h"

namespace platform {

void HttpRouter::Route(const std::string& prefix, Handler handler) {
    routes_[prefix] = std::move(handler);
}

void HttpRouter::Remove(const std::string& prefix) {
    routes_.erase(prefix);
}

HttpResponse HttpRouter::Answer(const std::string& url) const {
    const Handler* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& [prefix, handler] : routes_) {
        // With "/a" and "/a/b" registered, "/a/b/c" goes to the second. The null test lets an
        // empty prefix, of length 0, serve as a catch-all.
        if (url.starts_with(prefix) && (best == nullptr || prefix.size() > bestLength)) {
            best = &handler;
            bestLength = prefix.size();
        }
    }
    // A route holding an empty handler also ends in 404, as calling it would throw.
    if (best == nullptr || !*best)
        return ResponseForStatus(404, "Not Found");
    return (*best)(url);
}

HttpRouter::Handler HttpRouter::Reply(long code, std::string body) {
    // The body is copied on each call, so the handler can answer repeatedly.
    return [code, body = std::move(body)](const std::string&) { return ResponseForStatus(code, body); };
}

void HttpRouter::AddDefaultRoutes(const ServiceSettings& settings) {
    const engine::Json feed{{"action", settings.localFeedReply.action},
                            {"body", settings.localFeedReply.body}};
    Route(settings.adServerUrl + "/adb", Reply(200, feed.dump()));
    Route(settings.trackingUrl + "/", Reply(200, "OK"));
}

}  // namespace platform
