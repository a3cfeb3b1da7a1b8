#pragma once

#include "engine/reflect/EnumNames.h"

// The in-game survey popup.
// Only the stored enumerations of UISurveyController, so that records and tables can name them
// without the class.
struct UISurveyTypes {
    // Stored in the world save data's list of answered surveys.
    enum class SurveyType : int {
        Room5Survey = 0,
    };
    HOPLIN_NESTED_ENUM(SurveyType, Room5Survey)
};
