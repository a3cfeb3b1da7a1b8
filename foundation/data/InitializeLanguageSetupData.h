#pragma once

#include <string>

#include "ui/data/UIOptionsTypes.h"

// One language the loading screen can greet the player in.
struct InitializeLanguageSetupData {
    // The device's system language, by its English name ("English", "French", ...), as
    // engine::Device reports it.
    std::string SystemLanguageType;
    // The font family of the title in this language.
    std::string FontAsset;
    std::string GameTitleText;
    UIOptionsTypes::LanguageType GameLanguageType = UIOptionsTypes::LanguageType::None;

    template <class V>
    void Fields(V& v) {
        v("SystemLanguageType", SystemLanguageType);
        v("FontAsset", FontAsset);
        v("GameTitleText", GameTitleText);
        v("GameLanguageType", GameLanguageType);
    }
};
