#pragma once

#include <string>
#include <vector>

#include "economy/data/CurrencyTypes.h"
#include "foundation/containers/OrderedDictionary.h"

#include "services/data/AdEnticementTierMultiplier.h"
#include "services/data/PopUpAdRewardCondition.h"

// Per offered currency: the image of the offer button.
struct AdRewardCurrencyData {
    std::string IconSprite;

    template <class V>
    void Fields(V& v) {
        v("IconSprite", IconSprite);
    }
};

// The pop-up rewarded-ad settings. The remote configuration replaces the two row lists; the
// offer code of the advertising controller reads them.
struct AdPopUpRewardAsset {
    float AdPopUpShowInterval = 0.0f;
    float AdPopUpShowDuration = 0.0f;
    bool EnableDebugMessageOnConsole = false;
    OrderedDictionary<CurrencyTypes::CurrencyType, AdRewardCurrencyData> AdRewardCurrencyDictionary;
    std::vector<PopUpAdRewardCondition> AdRewardConditionList;
    std::vector<AdEnticementTierMultiplier> AdEnticementTier;

    template <class V>
    void Fields(V& v) {
        v("AdPopUpShowInterval", AdPopUpShowInterval);
        v("AdPopUpShowDuration", AdPopUpShowDuration);
        v("EnableDebugMessageOnConsole", EnableDebugMessageOnConsole);
        v("AdRewardCurrencyDictionary", AdRewardCurrencyDictionary);
        v("AdRewardConditionList", AdRewardConditionList);
        v("AdEnticementTier", AdEnticementTier);
    }

    // The greatest tier of AdEnticementTier; 0 when it is empty.
    int GetMaxEnticementTier() const {
        int greatest = 0;
        for (const AdEnticementTierMultiplier& tier : AdEnticementTier)
            greatest = tier.Tier > greatest ? tier.Tier : greatest;
        return greatest;
    }
};
