#pragma once

#include "engine/reflect/EnumNames.h"

// The privacy gate's stored answer, reachable as UIPrivacyTypes::AgeRangeType; apart from
// the controller so that the save record names it without the component.
struct UIPrivacyTypes {
    // The player's age answer, stored in the save file.
    enum class AgeRangeType : int {
        None = 0,
        YoungerThanThirteen = 1,
        OlderThanThirteen = 2,
    };
    HOPLIN_NESTED_ENUM(AgeRangeType, None, YoungerThanThirteen, OlderThanThirteen)
};
