#pragma once

#include "engine/reflect/EnumNames.h"

// The camera rig's stored enumerations and its zoom rows, apart from the rig itself.
struct CameraTypes {
    enum class CameraZoomTarget : int {
        Player_Walking = 0,
        Player_Inactive = 1,
        Player_Normal = 2,
        WorldObject_Interacting = 3,
        GameIntro_ZoomOut = 4,
        GameIntro_ZoomIn = 5,
    };
    HOPLIN_NESTED_ENUM(CameraZoomTarget, Player_Walking, Player_Inactive, Player_Normal,
                       WorldObject_Interacting, GameIntro_ZoomOut, GameIntro_ZoomIn)

    // Bit flags.
    enum class ConfigurationFlags : int {
        None = 0,
        DrawGizmos = 1,
        EnableZoomControls = 2,
        EnableCameraShake = 4,
        FollowTarget = 8,
        MovementBounds = 16,
        EnableScreenGlow = 32,
    };
    HOPLIN_NESTED_ENUM(ConfigurationFlags, None, DrawGizmos, EnableZoomControls, EnableCameraShake,
                       FollowTarget, MovementBounds, EnableScreenGlow)

    enum class CameraUpdateLoop : int {
        EveryFrame = 0,
        AfterFrameUpdates = 1,
        PhysicsStep = 2,
    };
    HOPLIN_NESTED_ENUM(CameraUpdateLoop, EveryFrame, AfterFrameUpdates, PhysicsStep)

    enum class RotationBehaviour : int {
        NoRotation = 0,
        RotateOverTime = 1,
        SnapRotationToMatch = 2,
    };
    HOPLIN_NESTED_ENUM(RotationBehaviour, NoRotation, RotateOverTime, SnapRotationToMatch)

    enum class CameraResetPositionType : int {
        OriginalPosition = 0,
        TargetPosition = 1,
    };
    HOPLIN_NESTED_ENUM(CameraResetPositionType, OriginalPosition, TargetPosition)

    // Carried by the settings; no behaviour.
    enum class ScreenGlowOrientation : int {
        Vertical = 0,
        Horizontal = 1,
    };
    HOPLIN_NESTED_ENUM(ScreenGlowOrientation, Vertical, Horizontal)

    // One zoom row. ZoomTargetRange is the zoom transform's local position along the viewing axis
    // (negative: behind the rig) for plain zooms and the depth of focus cinematics.
    struct ZoomTargetData {
        float ZoomTargetRange = 0.0f;
        int PriorityOrder = 0;
        float ZoomDuration = 0.0f;

        template <class V>
        void Fields(V& v) {
            v("ZoomTargetRange", ZoomTargetRange);
            v("PriorityOrder", PriorityOrder);
            v("ZoomDuration", ZoomDuration);
        }
    };
};
