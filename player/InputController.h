#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Singleton.h"
#include "player/QuorvinJoystick.h"
#include "player/data/JoystickTypes.h"

// The long-lived owner of the primary joystick: the player reads its axes through it and the
// options switch the joystick between the fixed and the boundless kind. The switch works on the
// primary joystick's own configuration record, so there is one record for both.
class InputController : public engine::Singleton<InputController>, public JoystickTypes {
    HOPLIN_COMPONENT(InputController)
public:
    JoystickMode _joystickMode = JoystickMode::SingleJoystick;
    engine::Ref<engine::ui::RectTransform> _joystickContainer;
    engine::Ref<QuorvinJoystick> _primaryJoystick;

    template <class V>
    void Fields(V& v) {
        v("_joystickMode", _joystickMode);
        v("_joystickContainer", _joystickContainer);
        v("_primaryJoystick", _primaryJoystick);
    }

    void Awake() override;
    void Start() override;

    QuorvinJoystick* PrimaryJoystick() const { return _primaryJoystick.Get(); }
    // The primary joystick's configuration; null without a joystick or a configuration.
    JoystickConfiguration* PrimaryJoystickConfiguration() const;
    // On: boundless, snapping to the first touch, input radius ratio 1000. Off: fixed, ratio 20.
    // The joystick's radii follow at once.
    void SwitchJoystickInputType(bool onOff);
    void ResetInputs();
};
