/*
 * Passes the confirm dialog's ad requests to the ads controller and its events to analytics,
 * looking the controller up at the call. Without the ads controller, the ad functions turn to the
 * failed-connection message and run no reward; without analytics, the event is dropped.
 */
#include "ui/UIConfirmRewardedAd.h"

#include "devtools/logging/RequireInstance.h"
#include "foundation/data/BuffTypes.h"
#include "services/Ads/AdController.h"
#include "services/Analytics/FirebaseController.h"
#include "ui/UIController.h"
#include "ui/UIInfo.h"

namespace {

// Without the ads controller no ad can be watched; the player is told, as when offline.
void TellNoAdService() {
    const UIController* panels = UIController::Instance();
    // With no UI controller or no info panel the player is told nothing.
    if (UIInfo* info = panels ? panels->GetUIInfo() : nullptr)
        info->FailedInternetConnection();
}

}  // namespace

void ShowRewardedAdFor(std::function<void()> onRewarded) {
    // The callback is handed over on this branch alone; on the other it is destroyed without being
    // run.
    if (AdController* ads = RequireInstance<AdController>("a rewarded ad of the confirm dialog"))
        ads->DisplayRewardBasedVideoForAds(std::move(onRewarded));
    else
        TellNoAdService();
}

void ShowTerminatorRewardedAd() {
    if (AdController* ads = RequireInstance<AdController>("the terminator's rewarded ad"))
        ads->DisplayRewardBasedVideoForTerminator();
    else
        TellNoAdService();
}

void ShowPrototypeLabRewardedAd(std::function<void()> finishJob) {
    if (AdController* ads = RequireInstance<AdController>("the lab's rewarded ad"))
        ads->DisplayRewardBasedVideoForPrototypeLab(std::move(finishJob));
    else
        TellNoAdService();
}

void LogOfferSelected(const char* contentType) {
    if (FirebaseController* analytics =
            RequireInstance<FirebaseController>("an offer's select-content event"))
        analytics->LogSelectContent(contentType);
}

void LogDiscoPartyAdBought() {
    if (FirebaseController* analytics = RequireInstance<FirebaseController>("the disco party's ad event"))
        analytics->LogRewardedAdBought(BuffTypes::BuffType::DiscoParty);
}
