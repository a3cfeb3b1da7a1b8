// The advertising controller's life, the SDK's start-up and request configuration, the banner
// and the interstitial. Rewarded ads are in AdControllerRewarded.cpp, the house banner in
// services/HouseBanner/, the pop-up offers in services/PopUpOffers/.
#include "services/Ads/AdController.h"

#include "devtools/logging/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/util/DeviceInfo.h"
#include "foundation/save/SaveGameController.h"
#include "platform/Services.h"
#include "services/Ads/AdConditions.h"
#include "services/Ads/AdStatusField.h"
#include "services/Ads/FullScreenAdLoad.h"
#include "services/UIPrivacyController.h"

HOPLIN_REGISTER_COMPONENT(AdController);

HOPLIN_METHODS(AdController) {
    m.Add("OfferButtonTapped", &AdController::OfferButtonTapped);
    m.Add("NoWifiBannerAdClicked", &AdController::NoWifiBannerAdClicked);
}

namespace {

// Takes its own share of the alive flag, which therefore outlives the controller. The ready
// pointer leads into the controller and may dangle after the wait, so the flag is tested before
// the write.
engine::Routine CooldownRoutine(float seconds, std::shared_ptr<bool> alive, bool* ready) {
    co_await engine::WaitForSeconds{seconds};
    if (*alive)
        *ready = true;
}

}  // namespace

bool AdsOnline() {
    return engine::Device::Info().reachability != engine::NetworkReachability::NotReachable;
}

// Without a save controller, ads count as not hidden.
bool AllAdsHidden() {
    const SaveGameController* save = SaveGameController::Instance();
    return save && save->SaveGameData().HideAllAds;
}

AdController::AdController() = default;
AdController::~AdController() = default;

void AdController::Awake() {
    if (!ClaimInstance(true))
        return;
    isInstance_ = true;
    RegisterAdStatusField();
    if (!platform::Services::IsRunning()) {
        Debug::LogWarning("AdController - no services running; no ads this run");
        return;
    }
    // The ad callbacks below change members and game objects without locking, so they have to
    // arrive on the main thread.
    platform::Services::Get().ads().SetRaiseAdEventsOnMainThread(true);
    house_.feedUrl.clear();
    InitializeGoogleMobileAds();
    _retryTimer = _retryInterval;
}

void AdController::Start() {
    SetRewardBasedVideoTimer();
}

// Clears the shared flag before anything else, so an ad callback or cooldown that fires during or
// after the teardown returns without touching the members.
void AdController::OnDestroy() {
    *alive_ = false;
    // A duplicate that destroyed itself owns no ads.
    if (!isInstance_)
        return;
    if (_bannerView)
        _bannerView->Destroy();
    if (_interstitialAd)
        _interstitialAd->Destroy();
    if (_rewardBasedVideoAd)
        _rewardBasedVideoAd->Destroy();
    _bannerView.reset();
    _interstitialAd.reset();
    _rewardBasedVideoAd.reset();
}

void AdController::Update() {
    RetryInitialisation();
}

void AdController::InitializeGoogleMobileAds() {
    // Lets the retry call this freely: it does nothing while an attempt is in flight, after a
    // success or while the services are down.
    if (_isInitializing || _isInitialized || !platform::Services::IsRunning())
        return;
    _isInitializing = true;
    // The callback holds a bare this, so it checks the flag first: expired means the controller is
    // gone, false means OnDestroy has run.
    std::weak_ptr<bool> alive = alive_;
    platform::Services::Get().ads().Initialize(
        [this, alive](const std::optional<platform::InitializationStatus>& status) {
            if (alive.expired() || !*alive.lock())
                return;
            // Cleared on either outcome. After a failure this lets RetryInitialisation count down
            // to another attempt; after a success _isInitialized stops the retries.
            _isInitializing = false;
            if (status) {
                _isInitialized = true;
            } else {
                Debug::LogError("Google Mobile Ads initialization failed.");
            }
        });
}

// The timer stands still while an attempt is in flight. With an interval of 10 seconds, an attempt
// that takes 4 seconds to fail is followed by the next one 10 seconds after the failure, not 6.
void AdController::RetryInitialisation() {
    if (_isInitialized || _isInitializing)
        return;
    _retryTimer -= engine::Time::DeltaTime();
    if (_retryTimer > 0.0f)
        return;
    InitializeGoogleMobileAds();
    _retryTimer = _retryInterval;
}

void AdController::ApplyRequestConfiguration() {
    const UIPrivacyController* privacy = UIPrivacyController::Instance();
    // A missing privacy controller, or any other age range, gets the stricter child-directed,
    // G-rated set-up.
    const bool olderThanThirteen =
        privacy && privacy->AgeRange() == UIPrivacyController::AgeRangeType::OlderThanThirteen;
    platform::RequestConfiguration configuration;
    configuration.underAgeOfConsent = platform::TagForUnderAgeOfConsent::True;
    if (olderThanThirteen) {
        configuration.maxContentRating = platform::MaxAdContentRating::T;
    } else {
        configuration.childDirected = platform::TagForChildDirectedTreatment::True;
        configuration.maxContentRating = platform::MaxAdContentRating::G;
    }
    // The configuration is global to the SDK and affects later requests, so it is applied before
    // each banner or interstitial load; a changed age range takes effect from the next one.
    platform::Services::Get().ads().SetRequestConfiguration(configuration);
}

void AdController::SetupAdmob() {
    if (!platform::Services::IsRunning())
        return;
    // The scene set-up may run again; a second banner would outlive its controller unseen.
    if (adsRequested_)
        return;
    // Set only once the services are known to run, so a call made too early can be repeated.
    adsRequested_ = true;
    if (_admobBannerAd)
        CreateBanner();
    if (_admobInterstitialAd)
        RequestInterstitial();
    if (_admobRewardBasedVideoAd)
        RequestRewardBasedVideo();
    StartHouseBannerFeed();
}

void AdController::CreateBanner() {
    _bannerView = platform::Services::Get().ads().CreateBanner(
        _androidAdmobBannerId, platform::AdSize::Banner(),
        _customAdPosition == CustomAdPosition::Top ? platform::AdPosition::Top
                                                   : platform::AdPosition::Bottom);
    // The handlers are attached before LoadAd so that no result can be missed.
    std::weak_ptr<bool> alive = alive_;
    _bannerView->OnBannerAdLoaded.Add([this, alive](const platform::ResponseInfo& info) {
        if (alive.expired() || !*alive.lock())
            return;
        _bannerViewIsLoaded = true;
        RefreshBannerSlot();
        Debug::Log("Banner view loaded an ad with response : " + info.responseId);
    });
    _bannerView->OnBannerAdLoadFailed.Add([](const platform::AdError& error) {
        Debug::LogError("Banner view failed to load an ad with error : " + error.message);
    });
    _bannerView->OnAdImpressionRecorded.Add([] { Debug::Log("Banner view recorded an impression."); });
    _bannerView->OnAdClicked.Add([] { Debug::Log("Banner view was clicked."); });
    ApplyRequestConfiguration();
    _bannerView->LoadAd(platform::AdRequest{});
    // The ad loads while hidden. HideBanner also clears bannerSlotShown_, so its arrival shows
    // nothing until DisplayBanner has been called.
    _bannerView->Hide();
    HideBanner();
}

// Fills the slot with the first that applies: the house banner, then the AdMob banner, then the
// placeholder. Offline it goes straight to the placeholder, which also appears online when the
// house settings switch AdMob off and no house banner shows.
void AdController::DisplayBanner() {
    if (AllAdsHidden())
        return;
    if (!_admobBannerAd) {
        Debug::LogError("AdController Error - Must enable admob banner ad.");
        return;
    }
    // Recorded before the choice is made, so RefreshBannerSlot can choose again when an ad arrives
    // later.
    bannerSlotShown_ = true;
    engine::GameObject* placeholder = _noWifiBannerAdvertisementObject.Get();
    if (AdsOnline()) {
        if (placeholder)
            placeholder->SetActive(false);
        if (ShowHouseBanner()) {
            if (_bannerView)
                _bannerView->Hide();
            return;
        }
        if (house_.displayAdmobBanner && _bannerView) {
            _bannerView->Show();
            return;
        }
    }
    if (placeholder)
        placeholder->SetActive(true);
}

void AdController::HideBanner() {
    if (!_admobBannerAd)
        return;
    bannerSlotShown_ = false;
    if (engine::GameObject* placeholder = _noWifiBannerAdvertisementObject.Get())
        placeholder->SetActive(false);
    HideHouseBanner();
    if (_bannerView)
        _bannerView->Hide();
}

void AdController::RefreshBannerSlot() {
    if (bannerSlotShown_)
        DisplayBanner();
}

// Unlike HideBanner, it works even with the banner setting off and leaves bannerSlotShown_ alone,
// so a later refresh still reaches DisplayBanner, where the save's switch decides.
void AdController::HideAllAds() {
    if (engine::GameObject* placeholder = _noWifiBannerAdvertisementObject.Get())
        placeholder->SetActive(false);
    HideHouseBanner();
    if (_bannerView)
        _bannerView->Hide();
}

bool AdController::BannerShown() const {
    const engine::GameObject* placeholder = _noWifiBannerAdvertisementObject.Get();
    return (_bannerView && _bannerView->IsVisible()) || house_.displaying ||
           (placeholder && placeholder->ActiveSelf());
}

void AdController::RequestInterstitial() {
    ApplyRequestConfiguration();
    // The two handlers differ only in the flag they pass: false for an ad that closed, true for
    // one that failed to show.
    platform::Services::Get().ads().LoadInterstitial(
        _androidAdmobInterstitialId, platform::AdRequest{},
        FullScreenAdLoad::KeepLoaded<platform::InterstitialAd>(
            "Interstitial", alive_, _interstitialAd, [this] { OnInterstitialEnded(false); },
            [this] { OnInterstitialEnded(true); }));
}

void AdController::OnInterstitialEnded(bool failed) {
    // An interstitial can be shown only once, so the next is requested as soon as this one ends.
    RequestInterstitial();
    // A failed show silenced the audio as a shown one did; both give it back.
    audio_.RestoreNormal();
    if (!failed)
        Debug::Log("Interstitial ad full screen content closed.");
}

void AdController::StartInterstitialCooldown() {
    _interstitialReady = false;
    StartRoutine(CooldownRoutine(_secondsUntilNextInterstitial, alive_, &_interstitialReady));
}

void AdController::DisplayInterstitial() {
    if (AllAdsHidden())
        return;
    if (!_admobInterstitialAd) {
        Debug::LogError("AdController Error - Must enable admob interstitial ad.");
        return;
    }
    // Offered at most once per cooldown, whether or not an ad could show.
    if (!_interstitialReady)
        return;
    // Reached only when ads are neither hidden nor disabled, so those calls leave the cooldown
    // unspent. With a 60-second cooldown, an offer at 0 seconds with no ad loaded still uses it
    // up: one at 30 is ignored, one at 61 may show.
    StartInterstitialCooldown();
    if (_interstitialAd && AdsOnline() && _interstitialAd->CanShowAd()) {
        // Comes before Show, so the sound is off when the ad opens; OnInterstitialEnded brings it
        // back.
        audio_.Silence();
        ++interstitialsShown_;
        // This extra reference keeps the ad alive through Show, even if its end handler requests a
        // new ad and _interstitialAd is replaced meanwhile.
        std::shared_ptr<platform::InterstitialAd> ad = _interstitialAd;
        ad->Show();
    }
}
