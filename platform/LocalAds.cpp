/*
 * Plays an ads service from scripted outcomes. Each request is logged and takes its outcome at
 * once, while the answer arrives later through the shared context's timers. Banners and loaded ads
 * are built on that same context, so their calls and settings meet in one place.
 */
#include "platform/LocalAds.h"

#include "engine/util/Log.h"
#include "platform/LocalBannerView.h"
#include "platform/LocalFullScreenAds.h"

namespace platform {

LocalAds::LocalAds(PlaceholderBoard& board, double fillSeconds, double showSeconds)
    : context_(std::make_shared<LocalAdContext>(board, fillSeconds, showSeconds)) {}

// Work of this object waits in the shared context's timers, which an ad object may keep alive a
// moment longer.
LocalAds::~LocalAds() {
    // The waiting callbacks hold a raw pointer to this object, so none may run after it is gone.
    context_->timers.CancelAll();
}

void LocalAds::Initialize(InitializeHandler onComplete) {
    context_->calls.Record("Initialize");
    // Taken now rather than in the callback, so scripted outcomes follow the order of the calls.
    const Outcome outcome = context_->scripts.initialize.Next();
    // No timer is started, so onComplete never runs.
    if (outcome.kind == Outcome::Kind::NeverComplete)
        return;
    context_->timers.After(outcome.LatencyOr(kUsualInitializeSeconds), [this, outcome, onComplete] {
        if (outcome.kind == Outcome::Kind::Fail) {
            engine::Log::Info("Ads: initialisation failed: " + outcome.error.message);
            // An empty status tells the handler of the failure; initialized_ is left as it was.
            if (onComplete)
                onComplete(std::nullopt);
            return;
        }
        initialized_ = true;
        if (onComplete)
            onComplete(InitializationStatus{{{"LocalAds", true}}});
    });
}

void LocalAds::SetRaiseAdEventsOnMainThread(bool onMainThread) {
    context_->calls.Record(std::string("SetRaiseAdEventsOnMainThread ") + (onMainThread ? "true" : "false"));
    if (!onMainThread)
        engine::Log::Warning("Ads: events are always raised on the main thread here");
}

void LocalAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
    context_->calls.Record("SetRequestConfiguration " + DescribeRequestConfiguration(configuration));
    // Affects later loads only, as each load record keeps its own copy.
    context_->configuration = configuration;
}

std::shared_ptr<BannerView> LocalAds::CreateBanner(const std::string& unitId, AdSize size,
                                                   AdPosition position) {
    context_->calls.Record("CreateBanner unit=" + unitId);
    return std::make_shared<LocalBannerView>(context_, unitId, size, position);
}

template <class Ad, class LocalAd>
void LocalAds::Load(const char* format, const std::string& unitId, LoadHandler<Ad> onLoaded) {
    context_->RecordLoad(format, unitId);
    const Outcome outcome = context_->scripts.load.Next();
    // A load without a handler has still been recorded and has used up one scripted outcome.
    if (outcome.kind == Outcome::Kind::NeverComplete || !onLoaded)
        return;
    context_->timers.After(outcome.LatencyOr(context_->fillSeconds), [this, outcome, unitId, onLoaded] {
        // Judged when the timer fires, so a connection lost during the wait still fails the load.
        // The handler gets either an ad or an error, never both.
        if (const std::optional<AdError> error = LoadFailure(outcome)) {
            onLoaded(nullptr, error);
            return;
        }
        onLoaded(std::make_shared<LocalAd>(context_, unitId), std::nullopt);
    });
}

void LocalAds::LoadInterstitial(const std::string& unitId, const AdRequest& /*request*/,
                                LoadHandler<InterstitialAd> onLoaded) {
    Load<InterstitialAd, LocalInterstitialAd>("Interstitial", unitId, std::move(onLoaded));
}

void LocalAds::LoadRewarded(const std::string& unitId, const AdRequest& /*request*/,
                            LoadHandler<RewardedAd> onLoaded) {
    Load<RewardedAd, LocalRewardedAd>("Rewarded", unitId, std::move(onLoaded));
}

}  // namespace platform
