#pragma once

struct SaveGameData;

// Counts one more watched rewarded ad in the save record and returns the new count: the one
// writer of RewardedAdWatchedAmount, whether the ad's analytics event is sent or not. Nothing
// here saves.
int CountWatchedRewardedAd(SaveGameData& data);
