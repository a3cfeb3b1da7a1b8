#pragma once

#include <optional>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "player/JoystickConfiguration.h"

// The on-screen joystick of the game HUD: each frame's touches become two axes and an eight-way
// direction. Positions are compared in the overlay frame (screen pixels, y up), where a
// screen-space rectangle's world position is its pixel position.
class QuorvinJoystick : public engine::Component, public JoystickTypes {
    HOPLIN_COMPONENT(QuorvinJoystick)
public:
    std::optional<JoystickConfiguration> _joystickConfiguration;
    engine::Ref<engine::ui::RectTransform> _joystickBaseRectTransform;
    engine::Ref<engine::ui::Image> _joystickBaseImage;
    engine::Ref<engine::ui::RectTransform> _joystickKnobRectTransform;
    engine::Ref<engine::ui::Image> _joystickKnobImage;
    // The canvas whose scale turns canvas units into pixels; the joystick's own root canvas when
    // the scene names none.
    engine::Ref<engine::ui::Canvas> _uiCanvas;
    engine::Ref<engine::ui::RectTransform> _debugTouchRectTransform;
    engine::Ref<engine::ui::Image> _debugTouchImage;

    template <class V>
    void Fields(V& v) {
        v("_joystickConfiguration", _joystickConfiguration);
        v("_joystickBaseRectTransform", _joystickBaseRectTransform);
        v("_joystickBaseImage", _joystickBaseImage);
        v("_joystickKnobRectTransform", _joystickKnobRectTransform);
        v("_joystickKnobImage", _joystickKnobImage);
        v("_uiCanvas", _uiCanvas);
        v("_debugTouchRectTransform", _debugTouchRectTransform);
        v("_debugTouchImage", _debugTouchImage);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    bool HasInput() const;
    float GetXAxis() const;
    float GetYAxis() const;
    // Nothing in the game steers by it; it is part of the joystick's surface.
    JoystickDirection GetJoystickDirection() const;

    void EnableJoystick();
    void DisableJoystick();
    void ResetJoystick();
    void SetJoystickConfiguration(const JoystickConfiguration& configuration);
    void SetJoystickImages(const std::string& baseSprite, const std::string& knobSprite,
                           engine::Color baseColour, engine::Color knobColour);
    // Recomputes the boundless check and the pixel radii from the canvas scale; runs at start,
    // whenever the mode is switched and whenever the canvas scale changes.
    void RefreshRadii();

    // The one configuration record, shared with the input controller; null without one.
    JoystickConfiguration* Configuration() {
        return _joystickConfiguration ? &*_joystickConfiguration : nullptr;
    }
    const JoystickConfiguration* Configuration() const {
        return _joystickConfiguration ? &*_joystickConfiguration : nullptr;
    }
    bool JoystickEnabled() const { return joystickEnabled_; }
    engine::Vector3 OriginalPosition() const { return originalPosition_; }
    float AnimationDurationTimer() const { return animationDurationTimer_; }

private:
    float CanvasScaleFactor() const;
    bool SnapMode() const;
    // Chooses the steering touch; false when the frame ends without one.
    bool ReadTouch(engine::Vector2& touch, float& distance);
    bool TouchIsOnBlockedElement(engine::Vector2 screenPoint) const;
    void RefuseTouch();
    void Steer(engine::Vector2 touch, float distance);
    void ShapeAxes();
    void PlaceKnob(engine::Vector2 offset);
    void UpdateVisualRadii();
    engine::Vector3 Centre() const;

    engine::Vector3 originalPosition_;
    float lastCanvasScaleFactor_ = 0.0f;
    bool joystickEnabled_ = true;
    float animationDurationTimer_ = 0.0f;
    bool wasTouching_ = false;
    float previousXAxis_ = 0.0f;
    float previousYAxis_ = 0.0f;
    int currentTouchCount_ = 0;
    int previousTouchCount_ = 0;
    engine::Vector2 lastScreenTouch_;
};
