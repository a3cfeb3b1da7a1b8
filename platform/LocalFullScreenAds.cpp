/*
 * Runs a full-screen ad from the show call to its closing event. Show uses up the ad, takes an
 * outcome from the script and has a timer call Open, which puts the placeholder on the board. The
 * board's callback then queues beforeClosed and the closed event. The ad is passed along as a
 * shared_ptr, so it survives a caller that lets go of it meanwhile.
 */
#include "platform/LocalFullScreenAds.h"

namespace platform {
namespace {
const char* KindName(FullScreenKind kind) {
    return kind == FullScreenKind::Rewarded ? "Rewarded" : "Interstitial";
}

AdValue ValueOf(FullScreenKind kind) {
    return AdValue{kind == FullScreenKind::Rewarded ? 12000 : 4000, "USD"};
}

// Queued through the context, so a handler does not run inside the Show call that failed. Open
// raises its success events directly because a timer already runs it.
void RaiseFailed(LocalAdContext& context, const std::shared_ptr<FullScreenAd>& ad, AdError error) {
    context.Raise([ad, error] { ad->OnAdFullScreenContentFailed.Raise(error); });
}
}  // namespace

LocalFullScreenShow::LocalFullScreenShow(std::weak_ptr<LocalAdContext> context, std::string unitId,
                                         FullScreenKind kind)
    : context_(std::move(context)), unitId_(std::move(unitId)), kind_(kind) {
    if (const auto shared = context_.lock())
        response_ = shared->NextResponse();
}

bool LocalFullScreenShow::CanShow() const {
    return !shown_ && !destroyed_ && !context_.expired();
}

void LocalFullScreenShow::Show(const std::shared_ptr<FullScreenAd>& ad,
                               std::function<void(bool)> beforeClosed) {
    const auto context = context_.lock();
    if (!context)
        return;
    context->calls.Record(std::string("Show") + KindName(kind_) + " unit=" + unitId_);
    // The context is locked here, so only a shown or destroyed ad fails this test; if it is both,
    // the destroyed message wins.
    if (!CanShow()) {
        RaiseFailed(*context, ad,
                    AdError{1, destroyed_ ? "The ad was destroyed" : "The ad has already been shown"});
        return;
    }
    // Set before the outcome is known, so a show that fails or never completes also uses up the
    // ad, and a second Show gets error 1.
    shown_ = true;
    const Outcome outcome = context->scripts.show.Next();
    if (outcome.kind == Outcome::Kind::NeverComplete)
        return;
    if (outcome.kind == Outcome::Kind::Fail) {
        RaiseFailed(*context, ad, AdError{4, outcome.error.message});
        return;
    }
    context->timers.After(outcome.LatencyOr(0.0), [weak = context_, ad, kind = kind_, beforeClosed] {
        if (const auto shared = weak.lock())
            Open(shared, ad, kind, beforeClosed);
    });
}

void LocalFullScreenShow::Open(const std::shared_ptr<LocalAdContext>& context,
                               const std::shared_ptr<FullScreenAd>& ad, FullScreenKind kind,
                               std::function<void(bool)> beforeClosed) {
    const bool opened = context->board.OpenFullScreen(
        kind, context->showSeconds, [weak = std::weak_ptr(context), ad, beforeClosed](bool ranFullTime) {
            if (const auto shared = weak.lock()) {
                shared->Raise([ad, beforeClosed, ranFullTime] {
                    // An interstitial passes an empty function, hence the test. The reward has to
                    // be handed over before the closed event.
                    if (beforeClosed)
                        beforeClosed(ranFullTime);
                    ad->OnAdFullScreenContentClosed.Raise();
                });
            }
        });
    if (!opened) {
        RaiseFailed(*context, ad, AdError{5, "Another full-screen ad is showing"});
        return;
    }
    ad->OnAdFullScreenContentOpened.Raise();
    ad->OnAdImpressionRecorded.Raise();
    ad->OnAdPaid.Raise(ValueOf(kind));
}

// The reward is copied into the callback. Closing early skips the handler, but the closed event
// still follows.
void LocalRewardedAd::Show(RewardHandler onUserEarnedReward) {
    show_.Show(shared_from_this(), [reward = reward_, onUserEarnedReward](bool ranFullTime) {
        if (ranFullTime && onUserEarnedReward)
            onUserEarnedReward(reward);
    });
}

}  // namespace platform
