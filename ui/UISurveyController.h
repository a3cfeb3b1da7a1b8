#pragma once

#include "engine/reflect/EnumNames.h"

// The in-game survey popup.
class UISurveyController {
public:
    // Stored in the world save data's list of answered surveys.
    enum class SurveyType : int {
        Room5Survey = 0,
    };
    HOPLIN_NESTED_ENUM(SurveyType, Room5Survey)
};
