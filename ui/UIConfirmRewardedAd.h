#pragma once

#include <functional>

// The confirm dialog's roads to the advertising and analytics controllers.

// Shows one rewarded advertisement through the ads controller and runs `onRewarded` once the
// player has earned it. A missing connection or an ad that is not loaded is told to the player
// through the info dialog, and nothing is granted.
void ShowRewardedAdFor(std::function<void()> onRewarded);
// The terminator's own rewarded ad: its reward summons the terminator.
void ShowTerminatorRewardedAd();
// The prototype lab's own rewarded ad: its reward finishes the running job.
void ShowPrototypeLabRewardedAd(std::function<void()> finishJob);
// The select-content event of an ad offer ("megabot", "discoparty").
void LogOfferSelected(const char* contentType);
// The disco party's rewarded-ad reward event.
void LogDiscoPartyAdBought();
