/*
 * Declares a pooled row that knows nothing of boxes or odds: it shows the finished strings and
 * colour passed to Init.
 */
#pragma once

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/pools/PooledBases.h"

// One pooled row of the drop-rate list: a piece's picture, name and chance on its tier's colour.
class LootBoxRateItemView : public PooledObject {
    HOPLIN_COMPONENT(LootBoxRateItemView)
public:
    template <class V>
    void Fields(V& v) {
        v("_icon", _icon);
        v("_nameText", _nameText);
        v("_probText", _probText);
        v("_backgound", _backgound);
    }

    void Init(const std::string& icon, const std::string& itemName, const std::string& itemProc,
              engine::Color backgroundColor);
    // Empty because the row looks the same for whatever kind the pool passes; its content comes
    // from Init after spawning.
    void Setup(WorldTypes::ObjectType /*kind*/) override {}
    void ReturnToPool() override;

    // The reference points into the label, so copy the text if it must outlast a later Init.
    const std::string& ChanceText() const;

private:
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Text> _nameText;
    engine::Ref<engine::ui::Text> _probText;
    engine::Ref<engine::ui::Image> _backgound;
};
