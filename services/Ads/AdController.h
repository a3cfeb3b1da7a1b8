#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "foundation/data/RewardedAdData.h"
#include "platform/Ads.h"
#include "services/Ads/AdAudio.h"
#include "services/HouseBanner/HouseBannerState.h"
#include "services/PopUpOffers/AdSkipCounts.h"

// The game's one advertising component: the SDK banner (or the house banner, or the offline
// placeholder) while the HUD shows, an interstitial after the player's death at most once per
// cooldown, and the rewarded ads of every reward road, with the audio silenced while a
// full-screen ad shows and restored after. It also runs the house-banner feed and the timed
// pop-up offers. Kept across scene loads; the loading scene destroys it on a reload.
class AdController : public engine::Singleton<AdController> {
    HOPLIN_COMPONENT(AdController)
public:
    enum class CustomAdPosition : int { Top = 0, Bottom = 1 };
    HOPLIN_NESTED_ENUM(CustomAdPosition, Top, Bottom)

    // Settings.
    CustomAdPosition _customAdPosition = CustomAdPosition::Bottom;
    bool _hideBannerOnUIGame = false;
    engine::Ref<engine::GameObject> _customBannerAdvertisementObject;
    engine::Ref<engine::GameObject> _noWifiBannerAdvertisementObject;
    // The house banner's text in the stand-in's place of the web view.
    engine::Ref<engine::ui::Text> _customBannerText;
    int _androidCorvaneId = 0;
    std::string _androidAdmobBannerId = "banner";
    bool _admobBannerAd = true;
    std::string _androidAdmobInterstitialId = "interstitial";
    bool _admobInterstitialAd = true;
    float _secondsUntilNextInterstitial = 120.0f;
    std::string _androidAdmobRewardBasedVideoId = "rewarded";
    bool _admobRewardBasedVideoAd = true;
    float _retryInterval = 1.0f;
    // The pop-up offer's widgets.
    engine::Ref<engine::ui::Slider> _admobRewardBasedVideoSlider;
    engine::Ref<engine::ui::Text> _admobRewardBasedVideoSliderText;
    engine::Ref<engine::ui::Text> _admobRewardBasedVideoAmountText;
    engine::Ref<engine::ui::Text> _confirmRewardBasedVideoAmountText;
    engine::Ref<engine::ui::Image> _confirmCurrencyImage;

    template <class V>
    void Fields(V& v) {
        v("_customAdPosition", _customAdPosition);
        v("_hideBannerOnUIGame", _hideBannerOnUIGame);
        v("_customBannerAdvertisementObject", _customBannerAdvertisementObject);
        v("_noWifiBannerAdvertisementObject", _noWifiBannerAdvertisementObject);
        v("_customBannerText", _customBannerText);
        v("_androidCorvaneId", _androidCorvaneId);
        v("_androidAdmobBannerId", _androidAdmobBannerId);
        v("_admobBannerAd", _admobBannerAd);
        v("_androidAdmobInterstitialId", _androidAdmobInterstitialId);
        v("_admobInterstitialAd", _admobInterstitialAd);
        v("_secondsUntilNextInterstitial", _secondsUntilNextInterstitial);
        v("_androidAdmobRewardBasedVideoId", _androidAdmobRewardBasedVideoId);
        v("_admobRewardBasedVideoAd", _admobRewardBasedVideoAd);
        v("_retryInterval", _retryInterval);
        v("_admobRewardBasedVideoSlider", _admobRewardBasedVideoSlider);
        v("_admobRewardBasedVideoSliderText", _admobRewardBasedVideoSliderText);
        v("_admobRewardBasedVideoAmountText", _admobRewardBasedVideoAmountText);
        v("_confirmRewardBasedVideoAmountText", _confirmRewardBasedVideoAmountText);
        v("_confirmCurrencyImage", _confirmCurrencyImage);
    }

    AdController();
    ~AdController() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Requests the ads once the age range is known.
    void SetupAdmob();
    void DisplayBanner();
    void HideBanner();
    void HideAllAds();
    void DisplayInterstitial();

    // Rewarded ads, one per reward road.
    void DisplayRewardBasedVideoForPopUpAd();
    void DisplayRewardBasedVideoForPrototypeLab(std::function<void()> completeUpgrade = {});
    void DisplayRewardBasedVideoForTerminator();
    void DisplayRewardBasedVideoForDiscoEvent();
    void DisplayRewardBasedVideoForAds(std::function<void()> reward);
    bool IsRewardBasedVideoAdLoaded() const;
    bool CheckForRewardedAd() const { return IsRewardBasedVideoAdLoaded(); }
    void SetRewardAdInProgress(bool inProgress) { _rewardedAdInProgress = inProgress; }
    bool RewardAdInProgress() const { return _rewardedAdInProgress; }
    bool HideBannerOnUIGame() const { return _hideBannerOnUIGame; }
    bool CustomAdDisplaying() const { return house_.displaying; }
    int AndroidCorvaneId() const { return _androidCorvaneId; }

    // House banner.
    void CustomBannerPrivacyCheck();
    const HouseBannerState& HouseBanner() const { return house_; }

    // Pop-up offers.
    void SetRewardBasedVideoTimer();
    void SetupRewardBasedVideoUI();
    void AddAdSkipCount(AdRewardKind kind) { skipCounts_.Add(kind, MaxEnticementTier()); }
    void ResetAdSkipCount(AdRewardKind kind) { skipCounts_.Reset(kind); }
    int GetEnticementTier(AdRewardKind kind) const { return skipCounts_.Tier(kind, MaxEnticementTier()); }
    int GetRewardAdBoughtLevel(CurrencyTypes::CurrencyType currency) const {
        return skipCounts_.Count(AdRewardKind::Of(currency));
    }
    void SetRewardAdOnClickEvent(std::function<void()> action);
    const RewardedAdData& RewardAdData() const { return _rewardAdData; }
    const std::string& RewardedSprite() const { return rewardedSprite_; }
    // Grants the current offer after its ad (with the reward event) or without one (the no-ad
    // buff), resets its tier, shows the reward card and restarts the offer clock.
    void GrantPopUpReward(bool afterAd);
    bool OfferOnScreen() const;
    float SecondsUntilNextOffer() const { return _admobRewardBasedVideoTimer; }

    // Bound to the on-screen offer button and to the offline placeholder banner.
    void OfferButtonTapped();
    void NoWifiBannerAdClicked();

    // What the status line reports.
    bool BannerShown() const;
    int InterstitialsShown() const { return interstitialsShown_; }
    int RewardedShown() const { return rewardedShown_; }
    bool InterstitialReady() const { return _interstitialReady; }

private:
    using RewardAction = std::function<void()>;

    void RetryInitialisation();
    void InitializeGoogleMobileAds();
    void ApplyRequestConfiguration();
    void CreateBanner();
    void RequestInterstitial();
    void RequestRewardBasedVideo();
    void OnInterstitialEnded(bool failed);
    void OnRewardedClosed();
    // After a rewarded ad failed to show (logged by the load answer).
    void OnRewardedFailed();
    // The shared checks and show of every rewarded form; false when it refused.
    bool ShowRewarded(bool countWithEvent, RewardAction onReward);
    void RefuseRewarded();
    void StartInterstitialCooldown();
    int MaxEnticementTier() const;
    void RunOfferClock(float deltaTime);
    void MakeOffer();
    // False when no offer can be made now.
    bool BuildOffer();
    void DressOffer();
    void ExpireOffer();
    void StartHouseBannerFeed();
    // Shows the best banner again while the HUD holds the slot.
    void RefreshBannerSlot();
    void OnFeedReply(const std::string& text, bool usable);
    // Shows the HTML banner when it is ready; false when it is not.
    bool ShowHouseBanner();
    void HideHouseBanner();

    bool _interstitialReady = true;
    bool _rewardedAdInProgress = false;
    bool _isInitializing = false;
    bool _isInitialized = false;
    float _retryTimer = 1.0f;
    bool isInstance_ = false;
    bool adsRequested_ = false;
    // The HUD shows: the banner slot is in use, so a banner that becomes ready shows at once.
    bool bannerSlotShown_ = false;
    std::shared_ptr<platform::BannerView> _bannerView;
    std::shared_ptr<platform::InterstitialAd> _interstitialAd;
    std::shared_ptr<platform::RewardedAd> _rewardBasedVideoAd;
    bool _bannerViewIsLoaded = false;
    AdAudio audio_;
    HouseBannerState house_;

    // Pop-up offers.
    float _admobRewardBasedVideoTimer = 0.0f;
    float _popUpAdDisplayTimer = 0.0f;
    RewardedAdData _rewardAdData;
    std::string rewardedSprite_;
    AdSkipCounts skipCounts_;
    std::function<void()> offerClick_;

    int interstitialsShown_ = 0;
    int rewardedShown_ = 0;
    // Held by the routines and callbacks of the SDK so that a late answer finds the controller gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
