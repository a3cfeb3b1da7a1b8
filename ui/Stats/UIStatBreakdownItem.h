#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/ui/Text.h"

// One block of the stat breakdown: the sources of one kind of contribution (added, multiplied,
// added as a percentage, multiplied as a percentage), one row per non-zero source.
class UIStatBreakdownItem : public engine::Component {
    HOPLIN_COMPONENT(UIStatBreakdownItem)
public:
    enum class UIStatBreakdownType : int {
        Additive = 0,
        Multiplicative = 1,
        AdditivePercentage = 2,
        MultiplicativePercentage = 3,
    };
    HOPLIN_NESTED_ENUM(UIStatBreakdownType, Additive, Multiplicative, AdditivePercentage,
                       MultiplicativePercentage)

    template <class V>
    void Fields(V& v) {
        v("_itemType", _itemType);
        v("_baseValueText", _baseValueText);
        v("_playerUpgradeText", _playerUpgradeText);
        v("_farmUpgradeText", _farmUpgradeText);
        v("_prototypeUpgradeText", _prototypeUpgradeText);
        v("_purchaseItemText", _purchaseItemText);
        v("_discoEventText", _discoEventText);
    }

    void SetValue(float base, float playerUpgrade, float farmUpgrade, float prototypeUpgrade,
                  float purchaseItem, float discoEvent);
    void HideBlock();

    // The text a value shows in this block's format.
    static std::string Format(UIStatBreakdownType type, float value);

private:
    // Shows the row when the value counts; true when shown.
    bool ShowRow(engine::ui::Text* row, float value, bool counts);

    UIStatBreakdownType _itemType = UIStatBreakdownType::Additive;
    engine::Ref<engine::ui::Text> _baseValueText;
    engine::Ref<engine::ui::Text> _playerUpgradeText;
    engine::Ref<engine::ui::Text> _farmUpgradeText;
    engine::Ref<engine::ui::Text> _prototypeUpgradeText;
    engine::Ref<engine::ui::Text> _purchaseItemText;
    engine::Ref<engine::ui::Text> _discoEventText;
};
