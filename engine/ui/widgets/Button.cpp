/*
 * Turns pointer clicks and calls from code alike into one event, raised while the button is
 * active, enabled and interactable.
 */
#include "engine/ui/widgets/Button.h"

#include "engine/core/MethodTable.h"

namespace engine::ui {

HOPLIN_REGISTER_COMPONENT(Button);
HOPLIN_METHODS(Button) {
    m.Add("Press", &Button::Press);
}

void Button::OnPointerClick(PointerEventData& /*data*/) {
    Press();
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    onClick.Invoke();
}

}  // namespace engine::ui
