/*
 * Derives the joystick's pixel radii from its canvas sizes and holds the limits of the
 * non-boundless kind.
 */
#include "player/JoystickConfiguration.h"

void JoystickConfiguration::ApplyBoundlessCheck() {
    if (HasFlag(JoystickConfigurationFlags::BoundlessJoystick))
        return;
    if (TapRadiusInPixels > InputRadius())
        TapRadiusInPixels = InputRadius();
    if (!HasFlag(JoystickConfigurationFlags::RestrictInputStartToTap))
        SetFlag(JoystickConfigurationFlags::SnapJoystickBaseToFirstTouch, false);
}

void JoystickConfiguration::ApplyCanvasScale(float scaleFactor) {
    // Half the scaled size: base 60 at ratio 20 gives 72, so a scale of 2 yields 72 pixels.
    TapRadiusInPixels = scaleFactor * InputRadius() * 0.5f;
    InputRadiusInPixels = TapRadiusInPixels;
    KnobMovementRadiusInPixels = KnobMovementRadius * scaleFactor * 0.5f;
}
