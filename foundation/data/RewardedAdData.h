#pragma once

#include "economy/data/CurrencyTypes.h"
#include "foundation/data/BuffAsset.h"

// The reward of one rewarded-advertisement offer: an amount of a currency, or a buff.
struct RewardedAdData {
    bool IsCurrencyRewardType = false;
    CurrencyTypes::CurrencyType CurrencyRewardType = CurrencyTypes::CurrencyType::AcornCurrency;
    BuffAsset::BuffType BuffRewardType = BuffAsset::BuffType::None;
    float RewardValue = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("IsCurrencyRewardType", IsCurrencyRewardType);
        v("CurrencyRewardType", CurrencyRewardType);
        v("BuffRewardType", BuffRewardType);
        v("RewardValue", RewardValue);
    }
};
