#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "platform/AdTypes.h"
#include "platform/MainThreadTimers.h"

namespace platform {

enum class FullScreenKind { Interstitial, Rewarded };

struct FullScreenPlaceholder {
    FullScreenKind kind = FullScreenKind::Interstitial;
    double openedAt = 0.0;  // unscaled engine time
    double seconds = 0.0;
};

struct BannerPlaceholder {
    AdPosition position = AdPosition::Bottom;
    AdSize size;
};

// What the local ads put on screen in place of real ads. It is only a model: a window painter
// draws it, and headless runs have none, so there the placeholders are invisible but keep
// their timing. Main thread only.
class PlaceholderBoard {
public:
    // The bool tells whether the placeholder ran its full time (not closed early).
    using EndHandler = std::function<void(bool ranFullTime)>;

    // One full-screen placeholder at a time: false while another is open.
    bool OpenFullScreen(FullScreenKind kind, double seconds, EndHandler onEnd);
    const std::optional<FullScreenPlaceholder>& FullScreen() const { return fullScreen_; }
    // 0 at opening to 1 when the time is up; 0 when none is open.
    double FullScreenProgress() const;
    // The player closed it (its close button, or the back key): it ends at once, not in full.
    void CloseFullScreenEarly();

    int ShowBanner(const BannerPlaceholder& banner);
    void MoveBanner(int id, AdPosition position);
    void HideBanner(int id);
    const std::map<int, BannerPlaceholder>& Banners() const { return banners_; }

private:
    void EndFullScreen(bool ranFullTime);

    std::optional<FullScreenPlaceholder> fullScreen_;
    EndHandler onEnd_;
    std::uint64_t generation_ = 0;
    std::map<int, BannerPlaceholder> banners_;
    int nextBannerId_ = 1;
    MainThreadTimers timers_;
};

}  // namespace platform
