#pragma once

#include "economy/PartsCollectableTypes.h"

// Amounts of the six banked currencies at once.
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
};
