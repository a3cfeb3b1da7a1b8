#pragma once

#include "engine/reflect/EnumNames.h"

// The options panel.
// Only the stored enumerations of UIOptions, so that records and tables can name them
// without the class.
struct UIOptionsTypes {
    // The game languages; stored in the save file and keying the text and font tables. None:
    // not chosen yet.
    enum class LanguageType : int {
        None = 0,
        EN = 1,
        ZH_TW = 2,
        ZH_CN = 3,
        FR = 4,
        ES = 5,
        DE = 6,
        JP = 7,
        KR = 8,
    };
    HOPLIN_NESTED_ENUM(LanguageType, None, EN, ZH_TW, ZH_CN, FR, ES, DE, JP, KR)
};
