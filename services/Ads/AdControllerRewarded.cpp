// Rewarded ads: one loaded ad at a time, shown for one reward road, and the next one loaded
// when it closes or fails.
#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "foundation/save/SaveGameController.h"
#include "platform/Services.h"
#include "player/PlayerController.h"
#include "services/Ads/AdConditions.h"
#include "services/Ads/AdController.h"
#include "services/Ads/FullScreenAdLoad.h"
#include "services/Ads/RewardedAdCount.h"
#include "services/Analytics/FirebaseController.h"
#include "ui/UICollect.h"
#include "ui/UIController.h"
#include "ui/UIInfo.h"
#include "world/rooms/RoomController.h"

namespace {

// Null when there is no UIController or it has no UIInfo, so callers test the result and a refusal
// then passes without a dialog.
UIInfo* InfoDialog() {
    const UIController* panels = RequireInstance<UIController>("the ad's information dialog");
    return panels ? panels->GetUIInfo() : nullptr;
}

FirebaseController* Analytics(const char* what) {
    return RequireInstance<FirebaseController>(what);
}

void LogRewardGranted(const platform::Reward& reward) {
    Debug::Log("Rewarded ad granted a reward: " + std::to_string(reward.amount));
}

}  // namespace

// Does nothing while the platform services are not running. A load that fails is only logged by
// KeepLoaded, which leaves the slot as it was; the slot changes hands only when a new ad arrives.
void AdController::RequestRewardBasedVideo() {
    if (!platform::Services::IsRunning())
        return;
    ApplyRequestConfiguration();
    platform::Services::Get().ads().LoadRewarded(
        _androidAdmobRewardBasedVideoId, platform::AdRequest{},
        FullScreenAdLoad::KeepLoaded<platform::RewardedAd>(
            "Rewarded", alive_, _rewardBasedVideoAd, [this] { OnRewardedClosed(); },
            [this] { OnRewardedFailed(); }));
}

// A filled slot is not enough: an ad that was already shown stays in it until the next load
// replaces it, so the ad itself is asked as well.
bool AdController::IsRewardBasedVideoAdLoaded() const {
    return _rewardBasedVideoAd && _rewardBasedVideoAd->CanShowAd();
}

void AdController::RefuseRewarded() {
    // Every refusal ends the offer's wait for its ad, so the offer clock runs again.
    _rewardedAdInProgress = false;
}

// Checks the setting, then the connection, then the loaded ad; the first check that fails picks
// the message, drops onReward and returns false. True means that the ad was told to show, not that
// a reward was earned.
bool AdController::ShowRewarded(bool countWithEvent, RewardAction onReward) {
    if (!_admobRewardBasedVideoAd) {
        Debug::LogError("AdController Error - Must enable admob reward based video ad.");
        RefuseRewarded();
        return false;
    }
    // Tested before the loaded ad, so an offline player reads about the connection even when no ad
    // is loaded either.
    if (!AdsOnline()) {
        if (UIInfo* info = InfoDialog())
            info->FailedInternetConnection();
        RefuseRewarded();
        return false;
    }
    if (!IsRewardBasedVideoAdLoaded()) {
        Debug::LogError("No ad");
        if (UIInfo* info = InfoDialog())
            info->FailedToLoadRewardBasedVideoAd();
        RefuseRewarded();
        return false;
    }
    // Silenced only after the last check, because the sound comes back in OnRewardedClosed or
    // OnRewardedFailed and a refusal reaches neither.
    audio_.Silence();
    // One branch runs for each ad: either analytics is told or the save record is raised directly.
    // Both happen before the show, so they count ads started and not rewards granted.
    if (countWithEvent) {
        if (FirebaseController* analytics = Analytics("the rewarded ad's count"))
            analytics->LogRewardedAdTotal();
    } else if (SaveGameController* save = RequireInstance<SaveGameController>("counting the watched ad")) {
        CountWatchedRewardedAd(save->SaveGameData());
    }
    ++rewardedShown_;
    // The ad object goes when it closes; the handler must not depend on it.
    std::shared_ptr<platform::RewardedAd> ad = _rewardBasedVideoAd;
    // The handler holds the flag weakly, so a reward that comes after the controller is gone is
    // dropped before onReward runs. That matters because an onReward may capture the controller,
    // as the pop-up offer's does.
    std::weak_ptr<bool> alive = alive_;
    ad->Show([alive, onReward = std::move(onReward)](const platform::Reward& reward) {
        if (alive.expired() || !*alive.lock())
            return;
        LogRewardGranted(reward);
        // An empty function is allowed here, as DisplayRewardBasedVideoForAds passes on whatever
        // it was given; calling an empty std::function would throw.
        if (onReward)
            onReward();
    });
    return true;
}

// Capturing this is sound only because ShowRewarded tests the alive flag before it calls the
// action.
void AdController::DisplayRewardBasedVideoForPopUpAd() {
    ShowRewarded(true, [this] { GrantPopUpReward(true); });
}

// The upgrade is finished inside the reward action, so a refused or unrewarded ad leaves it as it
// was. Without a completeUpgrade the reward event is still logged.
void AdController::DisplayRewardBasedVideoForPrototypeLab(std::function<void()> completeUpgrade) {
    ShowRewarded(true, [completeUpgrade = std::move(completeUpgrade)] {
        if (FirebaseController* analytics = Analytics("the lab ad's reward event"))
            analytics->LogRewardedAdBought(BuffTypes::BuffType::PLabCompleteUpgrade);
        if (completeUpgrade)
            completeUpgrade();
    });
}

void AdController::DisplayRewardBasedVideoForTerminator() {
    ShowRewarded(true, [] {
        if (auto* player = RequireInstance<PlayerController>("the terminator ad's buff"))
            player->AddBuff(BuffTypes::BuffType::SummonTerminatorAD);
        if (FirebaseController* analytics = Analytics("the terminator ad's reward event"))
            analytics->LogRewardedAdBought(BuffTypes::BuffType::SummonTerminatorAD);
    });
}

void AdController::DisplayRewardBasedVideoForDiscoEvent() {
    ShowRewarded(true, [] {
        if (FirebaseController* analytics = Analytics("the disco ad's reward event"))
            analytics->LogRewardedAdBought(BuffTypes::BuffType::DiscoParty);
        if (auto* rooms = RequireInstance<RoomController>("the disco party of an ad"))
            rooms->StartNewDiscoEvent();
    });
}

// Passes false, so the watched ad is counted straight in the save record, and the caller's
// function is the whole reward.
void AdController::DisplayRewardBasedVideoForAds(std::function<void()> reward) {
    ShowRewarded(false, std::move(reward));
}

// Runs on every close, with or without a reward. It frees the offer clock and loads the next ad,
// since a shown ad is not used twice.
void AdController::OnRewardedClosed() {
    Debug::Log("Rewarded ad full screen content closed.");
    const UIController* panels = UIController::Instance();
    // Over the upgrades panel the sound returns to what it was before the ad; anywhere else, or
    // with no UIController, it returns to normal.
    const bool overUpgradePanel = panels && panels->ActiveUI() == UIController::UIType::PlayerUpgrades;
    if (overUpgradePanel)
        audio_.RestorePrevious();
    else
        audio_.RestoreNormal();
    _rewardedAdInProgress = false;
    RequestRewardBasedVideo();
}

// Takes the place of the close handler when the ad could not show, so it must also undo the
// silence, clear the flag and load a replacement.
void AdController::OnRewardedFailed() {
    audio_.RestoreNormal();
    _rewardedAdInProgress = false;
    RequestRewardBasedVideo();
}
