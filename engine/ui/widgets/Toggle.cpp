/*
 * Flips a stored flag on click and shows it through the check graphic's alpha; SetIsOn stores and
 * shows the new state before raising the event, so listeners find it already changed.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/core/MethodTable.h"

namespace engine::ui {

HOPLIN_REGISTER_COMPONENT(Toggle);
HOPLIN_METHODS(Toggle) {
    m.Add("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Shows the stored state without raising the event.
    ShowCheck();
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
    if (IsActiveAndEnabled() && IsInteractable())
        SetIsOn(!isOn_);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_)
        return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheck();
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowCheck();
}

void Toggle::ShowCheck() {
    if (Graphic* check = graphic_.Get())
        check->SetShowAlpha(isOn_ ? 1.0f : 0.0f);
}

}  // namespace engine::ui
