#pragma once

#include <string>

#include "economy/data/CurrencyTypes.h"
#include "foundation/containers/OrderedDictionary.h"
#include "foundation/data/ColorAsset.h"

// How each currency is shown (names, icon, inline sprite and colour) and under which key its
// balance is mirrored in the cloud.
class GameCurrencyAsset {
public:
    struct GameCurrencyData {
        std::string CurrencyName;
        std::string CurrencyPluralName;
        std::string CurrencyImage;
        // The inline sprite's name in rich text.
        std::string CurrencyIconTextSprite;
        ColorAsset::ColorGradientType CurrencyColorPreset = ColorAsset::ColorGradientType::White;
        // Empty: no cloud balance.
        std::string CurrencyCloudKey;

        template <class V>
        void Fields(V& v) {
            v("CurrencyName", CurrencyName);
            v("CurrencyPluralName", CurrencyPluralName);
            v("CurrencyImage", CurrencyImage);
            v("CurrencyIconTextSprite", CurrencyIconTextSprite);
            v("CurrencyColorPreset", CurrencyColorPreset);
            v("CurrencyCloudKey", CurrencyCloudKey);
        }
    };

    OrderedDictionary<CurrencyTypes::CurrencyType, GameCurrencyData> CurrencyData;
    std::string _currencyControllerPath = "Assets/_Scripts/_UI/CurrencyController";

    template <class V>
    void Fields(V& v) {
        v("CurrencyData", CurrencyData);
        v("_currencyControllerPath", _currencyControllerPath);
    }

    // Null (logged) for a currency without a row.
    const GameCurrencyData* GetCurrencyData(CurrencyTypes::CurrencyType type) const;
};

using GameCurrencyData = GameCurrencyAsset::GameCurrencyData;
