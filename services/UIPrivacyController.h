#pragma once

#include "engine/reflect/EnumNames.h"

// The age gate and privacy consent.
class UIPrivacyController {
public:
    // The player's age answer, stored in the save file.
    enum class AgeRangeType : int {
        None = 0,
        YoungerThanThirteen = 1,
        OlderThanThirteen = 2,
    };
    HOPLIN_NESTED_ENUM(AgeRangeType, None, YoungerThanThirteen, OlderThanThirteen)
};
