/*
 * Records ad loads, numbers responses and decides whether a load fails, for the ad objects sharing
 * one context.
 */
#include "platform/LocalAdContext.h"

#include "platform/Connectivity.h"

namespace platform {

void LocalAdContext::RecordLoad(std::string format, const std::string& unitId) {
    // Must come before the next line, which moves format away.
    calls.Record("Load" + format + " unit=" + unitId + " " + DescribeRequestConfiguration(configuration));
    loads.push_back({std::move(format), unitId, configuration});
}

ResponseInfo LocalAdContext::NextResponse() {
    return ResponseInfo{"local-" + std::to_string(++responses), "LocalAds"};
}

std::optional<AdError> LoadFailure(const Outcome& outcome) {
    // A scripted failure outranks the connection check, so its message is reported even when
    // offline.
    if (outcome.kind == Outcome::Kind::Fail)
        return AdError{3, outcome.error.message.empty() ? "No fill" : outcome.error.message};
    if (!IsOnline())
        return AdError{2, "Network error: no internet connection"};
    return std::nullopt;
}

}  // namespace platform
