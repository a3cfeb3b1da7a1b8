#pragma once

#include "ui/data/UIOptionsTypes.h"

// The game's language as the save record holds it. The loading scene's first pick, the options
// panel's default and the player's choice all store it through here, so the record has one
// writer; none of them saves by itself.
class LanguageSetting {
public:
    using LanguageType = UIOptionsTypes::LanguageType;

    explicit LanguageSetting(LanguageType& language) : language_(language) {}

    LanguageType Get() const { return language_; }
    void Choose(LanguageType language) { language_ = language; }

private:
    LanguageType& language_;
};
