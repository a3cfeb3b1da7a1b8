#pragma once

#include "economy/data/PartsCollectableTypes.h"
#include "foundation/data/CurrencyData.h"

// The six banked amounts of a drop, each with the number of collectable parts it drops as.
struct CurrencyDropData {
    double AcornCurrency = 0.0;
    int AcornParts = 0;
    float DiamondCurrency = 0.0f;
    int DiamondParts = 0;
    float YellowCheeseCurrency = 0.0f;
    int YellowCheeseParts = 0;
    float WhiteCheeseCurrency = 0.0f;
    int WhiteCheeseParts = 0;
    float BlueCheeseCurrency = 0.0f;
    int BlueCheeseParts = 0;
    float OrangeCheeseCurrency = 0.0f;
    int OrangeCheeseParts = 0;
    PartsCollectableTypes::PartsType MissionItemType = PartsCollectableTypes::PartsType::PartsNormal;
    int MissionItemParts = 0;

    template <class V>
    void Fields(V& v) {
        v("AcornCurrency", AcornCurrency);
        v("AcornParts", AcornParts);
        v("DiamondCurrency", DiamondCurrency);
        v("DiamondParts", DiamondParts);
        v("YellowCheeseCurrency", YellowCheeseCurrency);
        v("YellowCheeseParts", YellowCheeseParts);
        v("WhiteCheeseCurrency", WhiteCheeseCurrency);
        v("WhiteCheeseParts", WhiteCheeseParts);
        v("BlueCheeseCurrency", BlueCheeseCurrency);
        v("BlueCheeseParts", BlueCheeseParts);
        v("OrangeCheeseCurrency", OrangeCheeseCurrency);
        v("OrangeCheeseParts", OrangeCheeseParts);
        v("MissionItemType", MissionItemType);
        v("MissionItemParts", MissionItemParts);
    }

    CurrencyDropData() = default;
    // The six amounts; every parts count 0.
    explicit CurrencyDropData(const CurrencyData& amounts);
    // The six amounts; the parts counts are dropped.
    operator CurrencyData() const;

    // Each amount plus the others weighted by what one piece is worth in acorns: diamonds 50,
    // yellow cheese 20, white 25, blue 30, orange 40. Each product is taken in single precision.
    double GetTotalValue() const;
    // Acorns alone: no currency but acorns counts.
    double GetTotalValueWithoutDiamond() const { return AcornCurrency; }

    friend CurrencyDropData operator+(const CurrencyDropData& a, const CurrencyDropData& b);
    friend CurrencyDropData operator-(const CurrencyDropData& a, const CurrencyDropData& b);
    // Amounts: the product rounded to a whole number, halves to the even neighbour; parts: the
    // product of the counts.
    friend CurrencyDropData operator*(const CurrencyDropData& a, const CurrencyDropData& b);
};
