#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneEvent.h"
#include "engine/ui/widgets/Button.h"

// A button that also reports being held: once per press when the press has lasted the threshold
// (unscaled time), and on every frame from then on until the press ends. A press that leaves the
// button ends there and does not resume when the pointer comes back.
class HoldButton : public engine::ui::Button {
    HOPLIN_COMPONENT(HoldButton)
public:
    template <class V>
    void Fields(V& v) {
        Button::Fields(v);
        v("holdThreshold", holdThreshold);
        v("onHold", onHold);
        v("onHoldContinuous", onHoldContinuous);
    }

    float holdThreshold = 0.5f;
    engine::SceneEvent onHold;
    engine::SceneEvent onHoldContinuous;

    void Update() override;
    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;
    void OnPointerExit(engine::ui::PointerEventData& data) override;
    void ResetHold();

    bool IsPointerDown() const { return _isPointerDown; }

private:
    bool _isPointerDown = false;
    float _holdTimer = 0.0f;
    bool _hasInvokedHold = false;
};
