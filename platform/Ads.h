#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/AdTypes.h"
#include "platform/Event.h"

namespace platform {

// Every event of the ad objects below is raised on the main thread, between frames.

// A banner in a corner or edge of the screen.
class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Afterwards every call is ignored.
    virtual void Destroy() = 0;
    virtual void SetPosition(AdPosition position) = 0;
    virtual AdPosition Position() const = 0;
    virtual bool IsVisible() const = 0;
    virtual bool IsLoaded() const = 0;

    Event<ResponseInfo> OnBannerAdLoaded;
    Event<AdError> OnBannerAdLoadFailed;
    Event<AdValue> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
};

// A loaded full-screen ad; each one is shown at most once.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual bool CanShowAd() const = 0;
    virtual void Destroy() = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;

    Event<AdValue> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
    Event<AdError> OnAdFullScreenContentFailed;
};

class InterstitialAd : public FullScreenAd {
public:
    virtual void Show() = 0;
};

class RewardedAd : public FullScreenAd {
public:
    using RewardHandler = std::function<void(const Reward&)>;
    // The handler runs when the user has earned the reward, before the closed event.
    virtual void Show(RewardHandler onUserEarnedReward) = 0;
    virtual Reward GetRewardItem() const = 0;
};

// The mobile advertising SDK.
class Ads {
public:
    using InitializeHandler = std::function<void(const std::optional<InitializationStatus>&)>;
    // Exactly one of ad and error is set.
    template <class Ad>
    using LoadHandler = std::function<void(std::shared_ptr<Ad> ad, const std::optional<AdError>& error)>;

    virtual ~Ads() = default;

    // Safe to call again, also after a failure; the handler gets no status when it failed.
    virtual void Initialize(InitializeHandler onComplete) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual RequestConfiguration GetRequestConfiguration() const = 0;

    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                                     AdPosition position) = 0;
    virtual void LoadInterstitial(const std::string& unitId, const AdRequest& request,
                                  LoadHandler<InterstitialAd> onLoaded) = 0;
    virtual void LoadRewarded(const std::string& unitId, const AdRequest& request,
                              LoadHandler<RewardedAd> onLoaded) = 0;
};

}  // namespace platform
