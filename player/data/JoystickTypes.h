/*
 * Holds the numeric values behind the joystick's flags, input kinds, directions and modes; it has
 * no behaviour of its own. Since the numbers are stored, renumbering or reusing one changes the
 * meaning of data already saved.
 */
#pragma once

#include "engine/reflect/EnumNames.h"

// The joystick's stored enumerations, apart from the components that use them.
struct JoystickTypes {
    // Bit flags.
    enum class JoystickConfigurationFlags : int {
        // Each flag is a separate power of two, so settings combine with a bitwise or:
        // ShowDrawDebug with UseSmoothMovement is 2 | 8 = 10. A new flag needs the next free bit,
        // 128.
        None = 0,
        AllowInputDuringTutorial = 1,
        ShowDrawDebug = 2,
        IgnoreInputWhenTouchingUIElements = 4,
        UseSmoothMovement = 8,
        BoundlessJoystick = 16,
        SnapJoystickBaseToFirstTouch = 32,
        RestrictInputStartToTap = 64,
    };
    HOPLIN_NESTED_ENUM(JoystickConfigurationFlags, None, AllowInputDuringTutorial, ShowDrawDebug,
                       IgnoreInputWhenTouchingUIElements, UseSmoothMovement, BoundlessJoystick,
                       SnapJoystickBaseToFirstTouch, RestrictInputStartToTap)

    enum class JoystickInputType : int {
        Default = 0,
        Horizontal = 1,
        Vertical = 2,
        DPad = 3,
        XPad = 4,
        EightDirection = 5,
    };
    HOPLIN_NESTED_ENUM(JoystickInputType, Default, Horizontal, Vertical, DPad, XPad, EightDirection)

    enum class PadValueVariance : int {
        Default = 0,
        Absolute = 1,
    };
    HOPLIN_NESTED_ENUM(PadValueVariance, Default, Absolute)

    enum class JoystickDirection : int {
        // Plain sequence numbers, not bits. Up | Left would be 1 | 3 = 3, which is Left again, so
        // diagonals have values of their own and directions must be compared whole.
        None = 0,
        Up = 1,
        Down = 2,
        Left = 3,
        Right = 4,
        DiagonalUpRight = 5,
        DiagonalUpLeft = 6,
        DiagonalDownRight = 7,
        DiagonalDownLeft = 8,
    };
    HOPLIN_NESTED_ENUM(JoystickDirection, None, Up, Down, Left, Right, DiagonalUpRight, DiagonalUpLeft,
                       DiagonalDownRight, DiagonalDownLeft)

    enum class JoystickMode : int {
        Unassigned = 0,
        SingleJoystick = 1,
    };
    HOPLIN_NESTED_ENUM(JoystickMode, Unassigned, SingleJoystick)
};
