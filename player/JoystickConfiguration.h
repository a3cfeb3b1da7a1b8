#pragma once

#include <vector>

#include "engine/core/ObjectReference.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"
#include "player/data/JoystickTypes.h"

// The joystick's settings and its live state in one record. Lengths are canvas units, except the
// fields ending in InPixels, which are screen pixels and are derived from the canvas scale.
struct JoystickConfiguration : JoystickTypes {
    JoystickConfigurationFlags ConfigurationFlags =
        JoystickConfigurationFlags::IgnoreInputWhenTouchingUIElements;
    bool PlayerIsTouchingJoystick = false;
    JoystickDirection JoystickDirection = JoystickDirection::None;
    float XAxis = 0.0f;
    float YAxis = 0.0f;
    // Cleared together with the axes; nothing else writes them.
    float CurveModifiedXAxis = 0.0f;
    float CurveModifiedYAxis = 0.0f;
    engine::Color ValidTapPositionColor{0, 1, 0, 1};
    engine::Color InvalidTapPositionColor{1, 0, 0, 1};
    engine::Color KnobMovementRadiusColor{1, 0.92156863f, 0.015686275f, 1};
    engine::Color TapRadiusColor = engine::Color::FromBytes(147, 112, 219);  // medium purple
    engine::Color StartInputRadiusColor{0, 1, 1, 1};
    engine::Color InputRadiusColor{0, 0, 1, 1};
    engine::Color DeadZoneColor = engine::Color::FromBytes(165, 42, 42);  // brown
    float TapRadiusInPixels = 0.0f;
    // Touches farther than this from the joystick centre reset it.
    float InputRadiusInPixels = 0.0f;
    float KnobMovementRadiusInPixels = 0.0f;
    // Touches this close to the centre give zero axes.
    float DeadZoneRadiusInPixels = 0.0f;
    float DistanceBetweenTouchAndJoystick = 0.0f;
    // The steering touch began within the input radius.
    bool IsValidInput = false;
    // Guard new touches by a raycast through the interface rather than by the rectangle list.
    bool IgnoreAllUIElements = true;
    std::vector<engine::Ref<engine::ui::RectTransform>> IgnoreInputWhenTouchingTheseRectTranforms;
    engine::AnimationCurve StartingMovementAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float StartingMovementDuration = 0.2f;
    engine::AnimationCurve EndingMovementAnimationCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    float EndingMovementDuration = 0.2f;
    JoystickInputType JoystickType = JoystickInputType::Default;
    PadValueVariance PadVariance = PadValueVariance::Default;
    float BaseRadius = 60.0f;
    float KnobRadius = 20.0f;
    float KnobMovementRadius = 40.5f;
    // The input radius as a percentage added to the base radius.
    float InputRadiusRatio = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("ConfigurationFlags", ConfigurationFlags);
        v("PlayerIsTouchingJoystick", PlayerIsTouchingJoystick);
        v("JoystickDirection", JoystickDirection);
        v("XAxis", XAxis);
        v("YAxis", YAxis);
        v("CurveModifiedXAxis", CurveModifiedXAxis);
        v("CurveModifiedYAxis", CurveModifiedYAxis);
        v("ValidTapPositionColor", ValidTapPositionColor);
        v("InvalidTapPositionColor", InvalidTapPositionColor);
        v("KnobMovementRadiusColor", KnobMovementRadiusColor);
        v("TapRadiusColor", TapRadiusColor);
        v("StartInputRadiusColor", StartInputRadiusColor);
        v("InputRadiusColor", InputRadiusColor);
        v("DeadZoneColor", DeadZoneColor);
        v("TapRadiusInPixels", TapRadiusInPixels);
        v("InputRadiusInPixels", InputRadiusInPixels);
        v("KnobMovementRadiusInPixels", KnobMovementRadiusInPixels);
        v("DeadZoneRadiusInPixels", DeadZoneRadiusInPixels);
        v("DistanceBetweenTouchAndJoystick", DistanceBetweenTouchAndJoystick);
        v("IsValidInput", IsValidInput);
        v("IgnoreAllUIElements", IgnoreAllUIElements);
        v("IgnoreInputWhenTouchingTheseRectTranforms", IgnoreInputWhenTouchingTheseRectTranforms);
        v("StartingMovementAnimationCurve", StartingMovementAnimationCurve);
        v("StartingMovementDuration", StartingMovementDuration);
        v("EndingMovementAnimationCurve", EndingMovementAnimationCurve);
        v("EndingMovementDuration", EndingMovementDuration);
        v("JoystickType", JoystickType);
        v("PadVariance", PadVariance);
        v("BaseRadius", BaseRadius);
        v("KnobRadius", KnobRadius);
        v("KnobMovementRadius", KnobMovementRadius);
        v("InputRadiusRatio", InputRadiusRatio);
    }

    bool HasFlag(JoystickConfigurationFlags flag) const {
        return (static_cast<int>(ConfigurationFlags) & static_cast<int>(flag)) != 0;
    }
    void SetFlag(JoystickConfigurationFlags flag, bool on) {
        const int bits = static_cast<int>(ConfigurationFlags);
        const int bit = static_cast<int>(flag);
        ConfigurationFlags = static_cast<JoystickConfigurationFlags>(on ? (bits | bit) : (bits & ~bit));
    }
    bool ShowDebug() const { return HasFlag(JoystickConfigurationFlags::ShowDrawDebug); }
    float InputRadius() const { return BaseRadius * (InputRadiusRatio / 100.0f + 1.0f); }

    // When the joystick is not boundless, the tap radius is held within the input radius and
    // snapping needs RestrictInputStartToTap.
    void ApplyBoundlessCheck();
    // The pixel radii for a canvas scale factor.
    void ApplyCanvasScale(float scaleFactor);
};
