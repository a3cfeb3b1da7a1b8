#pragma once

#include "economy/data/CurrencyTypes.h"

// One amount of one currency or collectable item. Lists of it are wallets, prices, cargo,
// rewards and drops.
struct Currency {
    CurrencyTypes::CurrencyType CurrencyType = CurrencyTypes::CurrencyType::AcornCurrency;
    CurrencyTypes::ItemType ItemType = CurrencyTypes::ItemType::None;
    float Value = 0.0f;
    // The number of collectable pieces the amount drops as, or a count of mission items.
    int Part = 0;

    template <class V>
    void Fields(V& v) {
        v("CurrencyType", CurrencyType);
        v("ItemType", ItemType);
        v("Value", Value);
        v("Part", Part);
    }

    // Single-precision division; 0 for every currency but acorns.
    float GetAcornValuePerPart() const;
    float GetAcornValue() const;

    // Field-wise on Value and Part; the result keeps the default currency and item, never the
    // operands'.
    friend Currency operator+(const Currency& a, const Currency& b);
    friend Currency operator-(const Currency& a, const Currency& b);
    friend Currency operator*(const Currency& a, const Currency& b);
};
