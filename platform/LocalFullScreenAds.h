#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Ads.h"
#include "platform/LocalAdContext.h"

namespace platform {

// What a local interstitial and a local rewarded ad share: they are shown once, as a
// full-screen placeholder, raising opened, impression and paid when it opens and closed when
// it ends; `beforeClosed` learns whether it ran its full time, which is when a reward is due.
class LocalFullScreenShow {
public:
    LocalFullScreenShow(std::weak_ptr<LocalAdContext> context, std::string unitId, FullScreenKind kind);

    bool CanShow() const;
    void Destroy() { destroyed_ = true; }
    const ResponseInfo& Response() const { return response_; }
    void Show(const std::shared_ptr<FullScreenAd>& ad, std::function<void(bool ranFullTime)> beforeClosed);

private:
    static void Open(const std::shared_ptr<LocalAdContext>& context, const std::shared_ptr<FullScreenAd>& ad,
                     FullScreenKind kind, std::function<void(bool)> beforeClosed);

    std::weak_ptr<LocalAdContext> context_;
    std::string unitId_;
    FullScreenKind kind_;
    ResponseInfo response_;
    bool shown_ = false;
    bool destroyed_ = false;
};

class LocalInterstitialAd : public InterstitialAd, public std::enable_shared_from_this<LocalInterstitialAd> {
public:
    LocalInterstitialAd(std::weak_ptr<LocalAdContext> context, std::string unitId)
        : show_(std::move(context), std::move(unitId), FullScreenKind::Interstitial) {}

    bool CanShowAd() const override { return show_.CanShow(); }
    void Destroy() override { show_.Destroy(); }
    ResponseInfo GetResponseInfo() const override { return show_.Response(); }
    void Show() override { show_.Show(shared_from_this(), {}); }

private:
    LocalFullScreenShow show_;
};

class LocalRewardedAd : public RewardedAd, public std::enable_shared_from_this<LocalRewardedAd> {
public:
    LocalRewardedAd(std::weak_ptr<LocalAdContext> context, std::string unitId)
        : show_(std::move(context), std::move(unitId), FullScreenKind::Rewarded) {}

    bool CanShowAd() const override { return show_.CanShow(); }
    void Destroy() override { show_.Destroy(); }
    ResponseInfo GetResponseInfo() const override { return show_.Response(); }
    Reward GetRewardItem() const override { return reward_; }
    void Show(RewardHandler onUserEarnedReward) override;

private:
    LocalFullScreenShow show_;
    Reward reward_;
};

}  // namespace platform
