#pragma once

#include "engine/reflect/EnumNames.h"

// The rich message dialog: title, optional subtitle, content and an optional video.
// Only the stored enumerations of UICustomInfo, so that records and tables can name them
// without the class.
struct UICustomInfoTypes {
    enum class ConfirmButtonType : int {
        Yes = 0,
        WatchAd = 1,
        ClaimFree = 2,
        OK = 3,
        YesNo = 4,
    };
    HOPLIN_NESTED_ENUM(ConfirmButtonType, Yes, WatchAd, ClaimFree, OK, YesNo)
};
