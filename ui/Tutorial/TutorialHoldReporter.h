#pragma once

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventHandlers.h"

class UITutorial;

// A practice pad on a tutorial page: while a finger holds it, it reports its label to the
// tutorial panel every frame (what a timer objective counts); each new press reports once more
// for the objectives that count presses. The game's own joystick stays still while the panel is
// up, so the pad is what the player practises on. Its knob, when it has one, follows the finger
// within the knob's travel, as the joystick's does, and springs back on release.
class TutorialHoldReporter : public engine::Component,
                             public engine::ui::PointerDownHandler,
                             public engine::ui::PointerUpHandler,
                             public engine::ui::DragHandler {
    HOPLIN_COMPONENT(TutorialHoldReporter)
public:
    template <class V>
    void Fields(V& v) {
        Component::Fields(v);
        v("_label", _label);
        v("_reportEveryFrameWhileHeld", _reportEveryFrameWhileHeld);
        v("_knob", _knob);
        v("_knobTravel", _knobTravel);
    }

    void OnDisable() override;
    void Update() override;
    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;
    void OnDrag(engine::ui::PointerEventData& data) override;

    bool Held() const { return held_; }

private:
    void Report() const;
    // The knob under the finger's screen point, kept within the travel round the pad's centre.
    void MoveKnobTo(engine::Vector2 screenPoint);
    void CentreKnob();

    std::string _label;
    bool _reportEveryFrameWhileHeld = true;
    engine::Ref<engine::ui::RectTransform> _knob;
    float _knobTravel = 0.0f;
    bool held_ = false;
};
