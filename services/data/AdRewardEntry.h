#pragma once

#include "economy/data/CurrencyTypes.h"
#include "engine/reflect/EnumNames.h"
#include "foundation/data/BuffTypes.h"

// One reward a pop-up rewarded-ad offer can make: a currency amount or a buff, with its weight
// in the random pick.
struct AdRewardEntry {
    // How the offer's enticement tier raises the amount.
    enum class AdEnticementType : int {
        None = 0,
        EnticementTierMultiplier = 1,
        FlatAdd1 = 2,
        FlatAdd2 = 3,
        FlatAdd3 = 4,
    };
    HOPLIN_NESTED_ENUM(AdEnticementType, None, EnticementTierMultiplier, FlatAdd1, FlatAdd2, FlatAdd3)

    bool IsCurrencyReward = false;
    CurrencyTypes::CurrencyType CurrencyType = CurrencyTypes::CurrencyType::AcornCurrency;
    BuffTypes::BuffType BuffType = BuffTypes::BuffType::None;
    float BaseAmount = 0.0f;
    AdEnticementType EnticementType = AdEnticementType::None;
    float Rate = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("IsCurrencyReward", IsCurrencyReward);
        v("CurrencyType", CurrencyType);
        v("BuffType", BuffType);
        v("BaseAmount", BaseAmount);
        v("EnticementType", EnticementType);
        v("Rate", Rate);
    }
};
