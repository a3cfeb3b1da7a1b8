#pragma once

#include <memory>
#include <vector>

#include "platform/Ads.h"
#include "platform/LocalAdContext.h"

namespace platform {

// Ads in process. Every load fills after a short delay (fails offline, or as scripted); a shown
// full-screen ad is a placeholder on the board for a few seconds of unscaled time, with the
// SDK's events in its order: opened, impression, paid, then (rewarded, not closed early) the
// reward, then closed. Every event is raised from the main-thread queue.
class LocalAds : public Ads {
public:
    using Scripts = AdScripts;
    static constexpr double kUsualInitializeSeconds = 0.1;

    LocalAds(PlaceholderBoard& board, double fillSeconds, double showSeconds);
    ~LocalAds() override;
    LocalAds(const LocalAds&) = delete;
    LocalAds& operator=(const LocalAds&) = delete;

    void Initialize(InitializeHandler onComplete) override;
    bool IsInitialized() const override { return initialized_; }
    void SetRaiseAdEventsOnMainThread(bool onMainThread) override;
    void SetRequestConfiguration(const RequestConfiguration& configuration) override;
    RequestConfiguration GetRequestConfiguration() const override { return context_->configuration; }

    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                             AdPosition position) override;
    void LoadInterstitial(const std::string& unitId, const AdRequest& request,
                          LoadHandler<InterstitialAd> onLoaded) override;
    void LoadRewarded(const std::string& unitId, const AdRequest& request,
                      LoadHandler<RewardedAd> onLoaded) override;

    // Every load request so far, with the configuration in force when it was made.
    const std::vector<AdLoadRecord>& Loads() const { return context_->loads; }
    PlaceholderBoard& Board() { return context_->board; }
    // Banners created and not yet destroyed.
    int LiveBanners() const { return context_->liveBanners; }
    Scripts& Script() { return context_->scripts; }
    CallLog& Calls() { return context_->calls; }

private:
    template <class Ad, class LocalAd>
    void Load(const char* format, const std::string& unitId, LoadHandler<Ad> onLoaded);

    std::shared_ptr<LocalAdContext> context_;
    bool initialized_ = false;
};

}  // namespace platform
