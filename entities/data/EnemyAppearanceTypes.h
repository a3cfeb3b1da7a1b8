#pragma once

#include "engine/reflect/EnumNames.h"

// How an enemy looks, reachable as EnemyView::AppearanceType once the enemy view derives from
// this. Kept apart so that the enemy-pack tables can name it without the view.
struct EnemyAppearanceTypes {
    enum class AppearanceType : int {
        Normal = 0,
        Elite = 1,
    };
    HOPLIN_NESTED_ENUM(AppearanceType, Normal, Elite)
};
