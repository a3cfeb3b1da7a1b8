/*
 * Takes a banner through load, show, hide and destroy, and keeps its placeholder on the board in
 * step. LoadAd schedules the fill on the context's timers, Filled marks the banner loaded, and
 * UpdateBoard compares the wanted state with boardId_ to add or remove the placeholder. The
 * context is held weakly and locked for each use, so a banner that outlives it stops acting.
 */
#include "platform/LocalBannerView.h"

namespace platform {

LocalBannerView::LocalBannerView(std::weak_ptr<LocalAdContext> context, std::string unitId, AdSize size,
                                 AdPosition position)
    : context_(std::move(context)), unitId_(std::move(unitId)), size_(size), position_(position) {
    if (const auto shared = context_.lock())
        ++shared->liveBanners;
}

// Destroy has already lowered liveBanners, so only a banner released without it is counted down
// here.
LocalBannerView::~LocalBannerView() {
    const auto context = context_.lock();
    if (context && boardId_ != 0)
        context->board.HideBanner(boardId_);
    if (context && !destroyed_)
        --context->liveBanners;
}

void LocalBannerView::LoadAd(const AdRequest& /*request*/) {
    const auto context = context_.lock();
    if (!context || destroyed_)
        return;
    context->RecordLoad("Banner", unitId_);
    const Outcome outcome = context->scripts.load.Next();
    if (outcome.kind == Outcome::Kind::NeverComplete)
        return;
    // The captured shared_ptr keeps the banner alive until the delay ends, so it must be owned by
    // a shared_ptr. Failure is decided at that moment, not when the load was requested.
    context->timers.After(outcome.LatencyOr(context->fillSeconds), [self = shared_from_this(), outcome] {
        const auto ctx = self->context_.lock();
        if (!ctx || self->destroyed_)
            return;
        if (const std::optional<AdError> error = LoadFailure(outcome)) {
            self->OnBannerAdLoadFailed.Raise(*error);
            return;
        }
        self->Filled(*ctx);
    });
}

void LocalBannerView::Filled(LocalAdContext& context) {
    loaded_ = true;
    // Set on every fill, so a reload while the banner is visible earns another impression although
    // its placeholder stays. Both flags are set before the event, so a handler may call Show at
    // once.
    impressionPending_ = true;
    OnBannerAdLoaded.Raise(context.NextResponse());
    UpdateBoard(context);
}

void LocalBannerView::Show() {
    if (const auto context = context_.lock(); context && !destroyed_) {
        context->calls.Record("ShowBanner unit=" + unitId_);
        visible_ = true;
        UpdateBoard(*context);
    }
}

void LocalBannerView::Hide() {
    if (const auto context = context_.lock(); context && !destroyed_) {
        context->calls.Record("HideBanner unit=" + unitId_);
        visible_ = false;
        UpdateBoard(*context);
    }
}

void LocalBannerView::Destroy() {
    if (const auto context = context_.lock(); context && !destroyed_) {
        context->calls.Record("DestroyBanner unit=" + unitId_);
        --context->liveBanners;
        visible_ = false;
        UpdateBoard(*context);
    }
    // Set outside the block so that the banner counts as destroyed even when the context has gone.
    destroyed_ = true;
    loaded_ = false;
}

void LocalBannerView::SetPosition(AdPosition position) {
    if (destroyed_)
        return;
    // Kept even while the banner is off the board, for the next ShowBanner to use.
    position_ = position;
    if (const auto context = context_.lock(); context && boardId_ != 0)
        context->board.MoveBanner(boardId_, position);
}

// A boardId_ of 0 means no placeholder, so repeated calls in the same state change nothing. The
// pending flag drops before the events are queued, so hiding and showing again does not raise them
// twice.
void LocalBannerView::UpdateBoard(LocalAdContext& context) {
    const bool onScreen = visible_ && loaded_;
    if (onScreen && boardId_ == 0)
        boardId_ = context.board.ShowBanner({position_, size_});
    if (!onScreen && boardId_ != 0) {
        context.board.HideBanner(boardId_);
        boardId_ = 0;
    }
    if (onScreen && impressionPending_) {
        impressionPending_ = false;
        context.Raise([self = shared_from_this()] {
            if (self->destroyed_)
                return;
            self->OnAdImpressionRecorded.Raise();
            self->OnAdPaid.Raise(AdValue{500, "USD"});
        });
    }
}

}  // namespace platform
