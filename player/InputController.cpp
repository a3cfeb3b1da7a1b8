#include "player/InputController.h"

#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "foundation/save/SaveGameController.h"

HOPLIN_REGISTER_COMPONENT(InputController);

HOPLIN_METHODS(InputController) {
    m.Add("SwitchJoystickInputType", &InputController::SwitchJoystickInputType);
    m.Add("ResetInputs", &InputController::ResetInputs);
}

namespace {
using Flags = JoystickTypes::JoystickConfigurationFlags;
constexpr Flags kBoundlessFlags[] = {Flags::BoundlessJoystick, Flags::SnapJoystickBaseToFirstTouch,
                                     Flags::RestrictInputStartToTap,
                                     Flags::IgnoreInputWhenTouchingUIElements};
}  // namespace

void InputController::Awake() {
    ClaimInstance();
}

void InputController::Start() {
    if (_joystickMode == JoystickMode::Unassigned) {
        gameObject().SetActive(false);
        return;
    }
    // The options panel applies the saved choice when it sets the joystick up; until it does,
    // the controller applies it itself so the saved kind is the one the player gets.
    if (const SaveGameController* save = RequireInstance<SaveGameController>("the saved joystick kind"))
        SwitchJoystickInputType(save->SaveGameData().BoundlessJoystickEnabled);
}

JoystickConfiguration* InputController::PrimaryJoystickConfiguration() const {
    QuorvinJoystick* joystick = _primaryJoystick.Get();
    return joystick ? joystick->Configuration() : nullptr;
}

void InputController::SwitchJoystickInputType(bool onOff) {
    JoystickConfiguration* config = PrimaryJoystickConfiguration();
    if (!config)
        return;
    // Reset first, while a snapped joystick still knows to go home.
    _primaryJoystick->ResetJoystick();
    for (const Flags flag : kBoundlessFlags)
        config->SetFlag(flag, onOff);
    config->InputRadiusRatio = onOff ? 1000.0f : 20.0f;
    _primaryJoystick->RefreshRadii();
}

void InputController::ResetInputs() {
    if (QuorvinJoystick* joystick = _primaryJoystick.Get())
        joystick->ResetJoystick();
}
