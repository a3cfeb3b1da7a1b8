/*
 * Defines the records through which the sheet converters and the table readers agree on a format.
 * The array types wrap a list of level records, and the price fields shared by the three families
 * come from a common base. Names stay plain strings here and become enum values when the table is
 * built. A key changed on one side has to be changed on the other.
 */
#pragma once

#include <string>
#include <vector>

// The intermediate JSON of the three upgrade sheets: one record per level row, as the sheet
// converters write it and the table readers read it. Keys are the field names.

// The price columns after the acorn price, the same in every upgrade sheet.
struct SheetGemAndCheesePrices {
    float Diamond = 0.0f;
    float YellowCheeseCurrency = 0.0f;
    float WhiteCheeseCurrency = 0.0f;
    float BlueCheeseCurrency = 0.0f;
    float OrangeCheeseCurrency = 0.0f;

    // Called from the derived records' Fields, so the prices become keys of the same flat object
    // and not a nested one. The acorn price is left to those records because its type differs.
    template <class V>
    void VisitPrices(V& v) {
        v("Diamond", Diamond);
        v("YellowCheeseCurrency", YellowCheeseCurrency);
        v("WhiteCheeseCurrency", WhiteCheeseCurrency);
        v("BlueCheeseCurrency", BlueCheeseCurrency);
        v("OrangeCheeseCurrency", OrangeCheeseCurrency);
    }
};

struct PlayerUpgradeDataConverter : SheetGemAndCheesePrices {
    std::string PlayerUpgradeType;
    std::string Level;
    float Stat = 0.0f;
    // A whole number, as the player sheet's converter demands of this price.
    int Acorn = 0;

    template <class V>
    void Fields(V& v) {
        v("PlayerUpgradeType", PlayerUpgradeType);
        v("Level", Level);
        v("Stat", Stat);
        v("Acorn", Acorn);
        VisitPrices(v);
    }
};

struct PlayerUpgradeDataArrayConverter {
    // Must match the arrayName in the player layout; the farm and lab arrays below follow the same
    // rule with theirs.
    std::vector<PlayerUpgradeDataConverter> PlayerUpgradeDataArray;

    template <class V>
    void Fields(V& v) {
        v("PlayerUpgradeDataArray", PlayerUpgradeDataArray);
    }
};

struct FarmDataConverter : SheetGemAndCheesePrices {
    std::string FarmUpgradeType;
    std::string Level;
    // Whole here, and widened to double when the farm table's row is built.
    int Stat = 0;
    // A double, unlike in the other two records.
    double Acorn = 0.0;

    template <class V>
    void Fields(V& v) {
        v("FarmUpgradeType", FarmUpgradeType);
        v("Level", Level);
        v("Stat", Stat);
        v("Acorn", Acorn);
        VisitPrices(v);
    }
};

struct FarmDataArrayConverter {
    std::vector<FarmDataConverter> FarmDataArray;

    template <class V>
    void Fields(V& v) {
        v("FarmDataArray", FarmDataArray);
    }
};

struct PrototypeLabUpgradeDataConverter : SheetGemAndCheesePrices {
    std::string PrototypeLabUpgradeType;
    std::string Level;
    float Stat = 0.0f;
    bool IsPercentage = false;
    // Seconds, copied unchanged into the lab table's row.
    float UpgradeTime = 0.0f;
    int Acorn = 0;

    template <class V>
    void Fields(V& v) {
        v("PrototypeLabUpgradeType", PrototypeLabUpgradeType);
        v("Level", Level);
        v("Stat", Stat);
        v("IsPercentage", IsPercentage);
        v("UpgradeTime", UpgradeTime);
        v("Acorn", Acorn);
        VisitPrices(v);
    }
};

struct PrototypeLabUpgradeDataArrayConverter {
    std::vector<PrototypeLabUpgradeDataConverter> PrototypeLabUpgradeDataArray;

    template <class V>
    void Fields(V& v) {
        v("PrototypeLabUpgradeDataArray", PrototypeLabUpgradeDataArray);
    }
};
