/*
 * Runs a repeating count of renderers and writes the result into a label. Start connects the
 * button and calls EnableCounter once; from then on each tap calls it again, and it either starts
 * CountRoutine or stops it. Without a DebugController, Start does neither.
 */
#include "devtools/overlay/RendererCounter.h"

#include <string>
#include <vector>

#include "devtools/overlay/DebugController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

HOPLIN_REGISTER_COMPONENT(RendererCounter);

void RendererCounter::Start() {
    if (!DebugController::Instance())
        return;
    if (engine::ui::Button* button = _enableButton.Get())
        button->onClick.AddListener([self = engine::Ref<RendererCounter>(this)] {
            if (RendererCounter* counter = self.Get())
                counter->EnableCounter();
        });
    // The stored value is flipped once here, as a tap would.
    EnableCounter();
}

void RendererCounter::EnableCounter() {
    // A stored false therefore becomes true in Start and counting begins, while a stored true
    // begins switched off.
    _enableCounter = !_enableCounter;
    // The old routine is stopped before a new one starts, so two loops never write to the label
    // together.
    StopRoutine(countRoutine_);
    if (_enableCounter) {
        countRoutine_ = StartRoutine(CountRoutine());
        return;
    }
    if (engine::ui::Text* label = _counterText.Get())
        label->SetText("Counter Disable");
}

engine::Routine RendererCounter::CountRoutine() {
    while (true) {
        Count();
        co_await engine::WaitForSecondsRealtime{kCountIntervalSeconds};
    }
}

void RendererCounter::Count() {
    std::vector<engine::Renderer*> renderers;
    engine::World::Get().FindObjectsOfType<engine::Renderer>(renderers);
    int active = 0;
    int visible = 0;
    for (const engine::Renderer* renderer : renderers) {
        // Disabled renderers count in neither number, so visible never exceeds active.
        if (!renderer->Enabled())
            continue;
        ++active;
        visible += renderer->IsVisible() ? 1 : 0;
    }
    if (engine::ui::Text* label = _counterText.Get())
        label->SetText("Active Renderers Count: " + std::to_string(active) +
                       "\n Visible Count: " + std::to_string(visible));
}
