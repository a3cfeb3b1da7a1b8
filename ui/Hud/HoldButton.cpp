/*
 * Measures a press frame by frame: the pointer handlers start and clear the hold state, and Update
 * turns it into events.
 */
#include "ui/Hud/HoldButton.h"

#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"

HOPLIN_REGISTER_COMPONENT(HoldButton);

HOPLIN_METHODS(HoldButton) {
    m.Add("ResetHold", &HoldButton::ResetHold);
}

void HoldButton::OnPointerDown(engine::ui::PointerEventData& data) {
    Button::OnPointerDown(data);
    ResetHold();
    // Must follow ResetHold, which clears this flag.
    _isPointerDown = true;
}

void HoldButton::OnPointerUp(engine::ui::PointerEventData& data) {
    Button::OnPointerUp(data);
    ResetHold();
}

void HoldButton::OnPointerExit(engine::ui::PointerEventData& /*data*/) {
    // The button's own exit handling stays out, as the press no longer counts as a hold.
    ResetHold();
}

void HoldButton::ResetHold() {
    _isPointerDown = false;
    _holdTimer = 0.0f;
    _hasInvokedHold = false;
}

void HoldButton::Update() {
    Button::Update();
    if (!_isPointerDown) {
        return;
    }
    _holdTimer += engine::Time::UnscaledDeltaTime();
    if (_holdTimer < holdThreshold) {
        return;
    }
    if (!_hasInvokedHold) {
        // Set before the call, so a listener that calls ResetHold keeps its reset. The continuous
        // event still fires in this same frame.
        _hasInvokedHold = true;
        onHold.Invoke();
    }
    onHoldContinuous.Invoke();
}
