#pragma once

#include <vector>

#include "services/data/AdEnticementTierMultiplier.h"
#include "services/data/PopUpAdRewardCondition.h"

// The pop-up rewarded-ad settings. The remote configuration replaces the two row lists; the
// offer code of the advertising controller reads them.
// The per-currency icons and the per-buff settings belong here too; they come with the offers.
struct AdPopUpRewardAsset {
    float AdPopUpShowInterval = 0.0f;
    float AdPopUpShowDuration = 0.0f;
    bool EnableDebugMessageOnConsole = false;
    std::vector<PopUpAdRewardCondition> AdRewardConditionList;
    std::vector<AdEnticementTierMultiplier> AdEnticementTier;

    template <class V>
    void Fields(V& v) {
        v("AdPopUpShowInterval", AdPopUpShowInterval);
        v("AdPopUpShowDuration", AdPopUpShowDuration);
        v("EnableDebugMessageOnConsole", EnableDebugMessageOnConsole);
        v("AdRewardConditionList", AdRewardConditionList);
        v("AdEnticementTier", AdEnticementTier);
    }
};
