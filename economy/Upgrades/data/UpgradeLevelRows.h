#pragma once

#include <vector>

#include "economy/data/Currency.h"

// One level of an upgrade: its effect and the price of reaching it. The three upgrade families
// keep the shapes their panels read.

struct PlayerUpgradeData {
    float Stat = 0.0f;
    std::vector<Currency> CurrencyData;

    template <class V>
    void Fields(V& v) {
        v("Stat", Stat);
        v("CurrencyData", CurrencyData);
    }
};

struct FarmUpgradeData {
    // Acorns per hour, or the farm's capacity.
    double Stat = 0.0;
    std::vector<Currency> CurrencyData;

    template <class V>
    void Fields(V& v) {
        v("Stat", Stat);
        v("CurrencyData", CurrencyData);
    }
};

struct PrototypeLabUpgradeData {
    float Stat = 0.0f;
    // The value is shown as a percentage.
    bool isPercentage = false;
    // Seconds the lab works on this level.
    float UpgradeTime = 0.0f;
    std::vector<Currency> CurrencyData;

    template <class V>
    void Fields(V& v) {
        v("Stat", Stat);
        v("isPercentage", isPercentage);
        v("UpgradeTime", UpgradeTime);
        v("CurrencyData", CurrencyData);
    }
};
