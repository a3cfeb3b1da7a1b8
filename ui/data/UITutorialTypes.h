#pragma once

#include "engine/reflect/EnumNames.h"

// The tutorial pages and dynamic objectives.
// Only the stored enumerations of UITutorial, so that records and tables can name them
// without the class.
struct UITutorialTypes {
    // Only a Dynamic tutorial lets the player's physics step run while its panel is up.
    enum class TutorialType : int {
        Static = 0,
        Dynamic = 1,
    };
    HOPLIN_NESTED_ENUM(TutorialType, Static, Dynamic)

    enum class DynamicTutorialType : int {
        Timer = 0,
        Proximity = 1,
        Collection = 2,
        Action = 3,
    };
    HOPLIN_NESTED_ENUM(DynamicTutorialType, Timer, Proximity, Collection, Action)

    // When the previous, next and play buttons show; the WhenComplete kinds wait for the current
    // page's checkpoint.
    enum class TutorialButtonDisplayType : int {
        AlwaysBothButtons = 0,
        AlwaysNextButton = 1,
        WhenCompleteBothButtons = 2,
        WhenCompleteNextButton = 3,
    };
    HOPLIN_NESTED_ENUM(TutorialButtonDisplayType, AlwaysBothButtons, AlwaysNextButton,
                       WhenCompleteBothButtons, WhenCompleteNextButton)

    // Bits of the panel's configuration, stored as their sum.
    enum class TutorialConfigurationFlags : int {
        Enabled = 1,
        DisplayBackground = 2,
        DisplayIndex = 4,
        PauseGameplay = 8,
    };
};
