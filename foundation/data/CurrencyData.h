#pragma once

#include "economy/data/PartsCollectableTypes.h"

// Amounts of the six banked currencies at once. The mission-item fields ride along: no operator
// reads or writes them, so results carry their defaults.
struct CurrencyData {
    double AcornCurrency = 0.0;
    float DiamondCurrency = 0.0f;
    float YellowCheeseCurrency = 0.0f;
    float WhiteCheeseCurrency = 0.0f;
    float BlueCheeseCurrency = 0.0f;
    float OrangeCheeseCurrency = 0.0f;
    PartsCollectableTypes::PartsType MissionItemType = PartsCollectableTypes::PartsType::PartsNormal;
    int MissionItemParts = 0;

    template <class V>
    void Fields(V& v) {
        v("AcornCurrency", AcornCurrency);
        v("DiamondCurrency", DiamondCurrency);
        v("YellowCheeseCurrency", YellowCheeseCurrency);
        v("WhiteCheeseCurrency", WhiteCheeseCurrency);
        v("BlueCheeseCurrency", BlueCheeseCurrency);
        v("OrangeCheeseCurrency", OrangeCheeseCurrency);
        v("MissionItemType", MissionItemType);
        v("MissionItemParts", MissionItemParts);
    }

    friend CurrencyData operator+(const CurrencyData& a, const CurrencyData& b);
    friend CurrencyData operator-(const CurrencyData& a, const CurrencyData& b);
    // The acorn amount is scaled in double precision, the others in single.
    friend CurrencyData operator*(const CurrencyData& a, float factor);
    friend CurrencyData operator/(const CurrencyData& a, float factor);

    // True only when the relation holds for every one of the six amounts, so two records can be
    // neither >= nor <= each other.
    friend bool operator>=(const CurrencyData& a, const CurrencyData& b);
    friend bool operator<=(const CurrencyData& a, const CurrencyData& b);
    friend bool operator>(const CurrencyData& a, const CurrencyData& b);
    friend bool operator<(const CurrencyData& a, const CurrencyData& b);
};
