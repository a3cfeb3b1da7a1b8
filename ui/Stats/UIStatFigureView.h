#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/ui/Image.h"
#include "player/data/PlayerEquipSaveData.h"

// The figure on the stats screen, drawn with interface images: each part shows the looks of
// the loadout's item for its slot, or the slot's default look when the item has none.
class UIStatFigureView : public engine::Component {
    HOPLIN_COMPONENT(UIStatFigureView)
public:
    template <class V>
    void Fields(V& v) {
        v("_head", _head);
        v("_body", _body);
        v("_tail", _tail);
        v("_legBack", _legBack);
        v("_legFront", _legFront);
        v("_hand", _hand);
    }

    void Dress(const PlayerEquipSaveData& loadout);

    // The sprite each part shows now (tests, screenshots).
    std::string HeadSprite() const;
    std::string BodySprite() const;
    std::string LegSprite() const;

private:
    engine::Ref<engine::ui::Image> _head;
    engine::Ref<engine::ui::Image> _body;
    engine::Ref<engine::ui::Image> _tail;
    engine::Ref<engine::ui::Image> _legBack;
    engine::Ref<engine::ui::Image> _legFront;
    engine::Ref<engine::ui::Image> _hand;
};
