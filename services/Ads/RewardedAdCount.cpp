/*
 * Raises the saved count: 4 becomes 5, which is returned.
 */
#include "services/Ads/RewardedAdCount.h"

#include "foundation/save/SaveGameData.h"

int CountWatchedRewardedAd(SaveGameData& data) {
    return ++data.RewardedAdWatchedAmount;
}
