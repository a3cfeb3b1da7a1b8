#pragma once

#include "engine/reflect/EnumNames.h"

// The character's facing and action flags, kept apart from the controller so that records and
// other subsystems can name them without its dependencies.
struct PlayerTypes {
    enum class PlayerFacing : int {
        Left = 0,
        Right = 1,
    };
    HOPLIN_NESTED_ENUM(PlayerFacing, Left, Right)

    // Bit flags. The movement step owns Idle and Walking (exactly one is set after every step);
    // the zap owns the fighting, pulling and repairing bits.
    enum class PlayerActionType : int {
        None = 0,
        Idle = 1,
        Walking = 2,
        FightingNormalEnemy = 4,
        FightingAggressiveEnemy = 8,
        PullingObject = 16,
        ReparingObject = 32,
        HealthBelowThreshold = 64,
    };
    HOPLIN_NESTED_ENUM(PlayerActionType, None, Idle, Walking, FightingNormalEnemy, FightingAggressiveEnemy,
                       PullingObject, ReparingObject, HealthBelowThreshold)
};
