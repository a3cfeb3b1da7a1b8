#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// Counts the active renderers of the loaded scenes and those the cameras see, every few
// seconds, into its label; its button switches the counting on and off.
class RendererCounter : public engine::Component {
    HOPLIN_COMPONENT(RendererCounter)
public:
    static constexpr float kCountIntervalSeconds = 5.0f;

    bool _enableCounter = false;
    engine::Ref<engine::ui::Button> _enableButton;
    engine::Ref<engine::ui::Text> _counterText;

    template <class V>
    void Fields(V& v) {
        v("_enableCounter", _enableCounter);
        v("_enableButton", _enableButton);
        v("_counterText", _counterText);
    }

    void Start() override;
    // Flips the counter: on counts now and then every interval, off stops and says so.
    void EnableCounter();
    void Count();

private:
    engine::Routine CountRoutine();

    engine::RoutineHandle countRoutine_;
};
