#pragma once

#include "engine/reflect/EnumNames.h"

// The confirm dialog with a yes or a watch-an-ad answer.
// Only the stored enumerations of UIConfirm, so that records and tables can name them
// without the class.
struct UIConfirmTypes {
    // Not the custom dialog's numbering: there is no OK here, so YesNo is 3.
    enum class ConfirmButtonType : int {
        Yes = 0,
        WatchAd = 1,
        ClaimFree = 2,
        YesNo = 3,
    };
    HOPLIN_NESTED_ENUM(ConfirmButtonType, Yes, WatchAd, ClaimFree, YesNo)
};
