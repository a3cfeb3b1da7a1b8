#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/AdTypes.h"
#include "platform/CallLog.h"
#include "platform/MainThreadTimers.h"
#include "platform/OutcomeScript.h"
#include "platform/PlaceholderBoard.h"

namespace platform {

struct AdScripts {
    OutcomeScript initialize;
    OutcomeScript load;  // banner, interstitial and rewarded loads, in call order
    OutcomeScript show;  // interstitial and rewarded shows
};

// One ad request as the stand-in received it, with the global configuration in force then.
struct AdLoadRecord {
    std::string format;  // "Banner", "Interstitial", "Rewarded"
    std::string unitId;
    RequestConfiguration configuration;
};

// What the local ads and the ad objects they hand out share. The ad objects hold it weakly:
// once the ads service is gone, they answer nothing.
struct LocalAdContext {
    LocalAdContext(PlaceholderBoard& placeholderBoard, double fill, double show)
        : board(placeholderBoard), fillSeconds(fill), showSeconds(show) {}

    // Events are raised through the main-thread queue, never inside the call that caused them.
    void Raise(std::function<void()> raise) { timers.After(0.0, std::move(raise)); }
    void RecordLoad(std::string format, const std::string& unitId);
    ResponseInfo NextResponse();

    PlaceholderBoard& board;
    double fillSeconds;
    double showSeconds;
    RequestConfiguration configuration;
    AdScripts scripts;
    CallLog calls;
    std::vector<AdLoadRecord> loads;
    MainThreadTimers timers;
    std::uint64_t responses = 0;
    // Banners handed out and neither destroyed nor freed: what a leak test counts.
    int liveBanners = 0;
};

// The error of a load that did not fill, or nothing when the load may fill now.
std::optional<AdError> LoadFailure(const Outcome& outcome);

}  // namespace platform
