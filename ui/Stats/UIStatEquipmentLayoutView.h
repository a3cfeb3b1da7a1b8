#pragma once

#include <vector>

#include "economy/data/EquipmentTypes.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct EquipmentData;

// The stats screen's view of one item (or of one set's pieces): its name, picture in its tier's
// frame, what its buffs do, and what a tap on the equip button would do.
class UIStatEquipmentLayoutView : public engine::Component {
    HOPLIN_COMPONENT(UIStatEquipmentLayoutView)
public:
    template <class V>
    void Fields(V& v) {
        v("_nameText", _nameText);
        v("_pictures", _pictures);
        v("_tierFrames", _tierFrames);
        v("_buffText", _buffText);
        v("_tapToEquipText", _tapToEquipText);
        v("_canvasGroup", _canvasGroup);
        v("_setMarker", _setMarker);
        v("_unlockButton", _unlockButton);
    }

    // Shows the pieces (one for an item, up to the view's pictures for a set); `owned` dims
    // what the player lacks.
    void Show(const std::vector<const EquipmentData*>& pieces, int nameTextId, bool anyOwned, bool allOwned,
              bool isSet);
    void SetTapToEquipText(int textId);
    const engine::ui::Text* TapToEquipText() const { return _tapToEquipText.Get(); }
    const engine::ui::Text* BuffText() const { return _buffText.Get(); }

private:
    engine::Ref<engine::ui::Text> _nameText;
    std::vector<engine::Ref<engine::ui::Image>> _pictures;
    std::vector<engine::Ref<engine::ui::Image>> _tierFrames;
    engine::Ref<engine::ui::Text> _buffText;
    engine::Ref<engine::ui::Text> _tapToEquipText;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::GameObject> _setMarker;
    engine::Ref<engine::GameObject> _unlockButton;
};
