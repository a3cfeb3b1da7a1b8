#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/ValueEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine::ui {

// An on/off switch: a click flips IsOn and raises OnValueChanged with the new state; the check
// graphic is shown while on. The target graphic (the background) can swap its sprite through the
// change listener.
class Toggle : public Selectable, public PointerClickHandler {
    HOPLIN_COMPONENT(Toggle)
public:
    template <class V>
    void Fields(V& v) {
        Selectable::Fields(v);
        v("IsOn", isOn_);
        v("Graphic", graphic_);
        v("OnValueChanged", onValueChanged);
    }

    ValueEvent<bool> onValueChanged;

    void OnEnable() override;
    void OnPointerClick(PointerEventData& data) override;

    bool IsOn() const { return isOn_; }
    // Raises OnValueChanged when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* CheckGraphic() const { return graphic_.Get(); }
    void SetCheckGraphic(Graphic* graphic);

private:
    void ShowCheck();

    bool isOn_ = true;
    Ref<Graphic> graphic_;
};

}  // namespace engine::ui
