#pragma once

#include <map>
#include <string>

#include "ui/data/UIOptionsTypes.h"

// The texts of one text id, one per language.
struct LanguageData {
    std::map<UIOptionsTypes::LanguageType, std::string> LanguageStringData;

    template <class V>
    void Fields(V& v) {
        v("LanguageStringData", LanguageStringData);
    }
};

#include "foundation/containers/OrderedDictionary.h"

// The localised text table: text id to its texts.
using LanguageTable = OrderedDictionary<int, LanguageData>;
