#pragma once

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/ui/events/EventHandlers.h"

class UITutorial;

// A practice pad on a tutorial page: while a finger holds it, it reports its label to the
// tutorial panel every frame (what a timer objective counts); each new press reports once more
// for the objectives that count presses. The game's own joystick stays still while the panel is
// up, so the pad is what the player practises on.
class TutorialHoldReporter : public engine::Component,
                             public engine::ui::PointerDownHandler,
                             public engine::ui::PointerUpHandler {
    HOPLIN_COMPONENT(TutorialHoldReporter)
public:
    template <class V>
    void Fields(V& v) {
        Component::Fields(v);
        v("_label", _label);
        v("_reportEveryFrameWhileHeld", _reportEveryFrameWhileHeld);
    }

    void OnDisable() override { held_ = false; }
    void Update() override;
    void OnPointerDown(engine::ui::PointerEventData& data) override;
    void OnPointerUp(engine::ui::PointerEventData& data) override;

    bool Held() const { return held_; }

private:
    void Report() const;

    std::string _label;
    bool _reportEveryFrameWhileHeld = true;
    bool held_ = false;
};
