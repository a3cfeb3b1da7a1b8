/*
 * Holds the generator's saved state and hands its three fields, under fixed names, to whatever
 * visitor is passed to Fields.
 */
#pragma once

#include <cstdint>

#include "foundation/data/CurrencyData.h"

// The acorn farm's generator.
struct AcornGeneratorSaveData {
    bool IsActivate = false;
    CurrencyData _storedCurrency;
    // UTC Unix seconds.
    std::int64_t LastUpdateTime = 0;

    template <class V>
    void Fields(V& v) {
        v("IsActivate", IsActivate);
        v("_storedCurrency", _storedCurrency);
        v("LastUpdateTime", LastUpdateTime);
    }
};
