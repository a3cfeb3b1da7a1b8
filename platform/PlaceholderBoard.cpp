/*
 * Keeps the state of at most one timed full-screen placeholder and of the banners by id. A
 * full-screen one ends through EndFullScreen, whether its timer fires or it is closed early.
 */
#include "platform/PlaceholderBoard.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace platform {

bool PlaceholderBoard::OpenFullScreen(FullScreenKind kind, double seconds, EndHandler onEnd) {
    if (fullScreen_)
        return false;
    fullScreen_ = FullScreenPlaceholder{kind, engine::Time::UnscaledTime(), seconds};
    onEnd_ = std::move(onEnd);
    // Ties the timer to this opening. If opening 1 is closed early, the count goes to 2 and the
    // next opening gets 3, so the first timer, still holding 1, can't end the newer placeholder.
    const std::uint64_t generation = ++generation_;
    timers_.After(seconds, [this, generation] {
        if (fullScreen_ && generation == generation_)
            EndFullScreen(true);
    });
    return true;
}

double PlaceholderBoard::FullScreenProgress() const {
    if (!fullScreen_ || fullScreen_->seconds <= 0.0)
        return 0.0;
    return std::clamp((engine::Time::UnscaledTime() - fullScreen_->openedAt) / fullScreen_->seconds, 0.0,
                      1.0);
}

void PlaceholderBoard::CloseFullScreenEarly() {
    if (fullScreen_)
        EndFullScreen(false);
}

void PlaceholderBoard::EndFullScreen(bool ranFullTime) {
    // State is cleared and the handler taken out before it is called, so the handler may open the
    // next placeholder itself.
    fullScreen_.reset();
    ++generation_;
    if (EndHandler onEnd = std::exchange(onEnd_, {}))
        onEnd(ranFullTime);
}

int PlaceholderBoard::ShowBanner(const BannerPlaceholder& banner) {
    banners_[nextBannerId_] = banner;
    return nextBannerId_++;
}

void PlaceholderBoard::MoveBanner(int id, AdPosition position) {
    if (const auto found = banners_.find(id); found != banners_.end())
        found->second.position = position;
}

void PlaceholderBoard::HideBanner(int id) {
    banners_.erase(id);
}

}  // namespace platform
