#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine::ui {

// Raises OnClick when clicked while interactable. Content wires the event; code adds and
// removes listeners on it.
class Button : public Selectable, public PointerClickHandler {
    HOPLIN_COMPONENT(Button)
public:
    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("OnClick", onClick);
    }

    SceneEvent onClick;

    void OnPointerClick(PointerEventData& data) override;
    // Clicks the button from code (ignored when it is not interactable or not active).
    void Press();
};

}  // namespace engine::ui
