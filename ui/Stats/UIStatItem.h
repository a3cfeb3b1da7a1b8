/*
 * Declares a stat row whose type field says which of its two kind fields counts. InitializeUpgrade
 * sets the type together with the matching kind, and the value text is worked out from that pair
 * on each call instead of being stored.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/data/HoplinGameDataKeys.h"

// One stat row of the stats screen: the stat's name and current value; a tap opens its
// breakdown.
class UIStatItem : public engine::Component {
    HOPLIN_COMPONENT(UIStatItem)
public:
    enum class StatType : int { None = 0, PlayerStat = 1, FarmStat = 2 };
    HOPLIN_NESTED_ENUM(StatType, None, PlayerStat, FarmStat)
    using PlayerUpgradeType = HoplinGameDataKeys::PlayerUpgradeType;
    using FarmUpgradeType = HoplinGameDataKeys::FarmUpgradeType;

    // The strings are the names by which a visitor knows the fields, so they are kept equal to the
    // member names. Start relies on the first three.
    template <class V>
    void Fields(V& v) {
        v("_statType", _statType);
        v("_playerUpgradeStatType", _playerUpgradeStatType);
        v("_farmUpgradeStatType", _farmUpgradeStatType);
        v("_button", _button);
        v("_valueText", _valueText);
        v("_headerText", _headerText);
    }

    void Start() override;
    void InitializeUpgrade(PlayerUpgradeType kind);
    void InitializeUpgrade(FarmUpgradeType kind);
    void SetHeaderText(const std::string& text);
    void SetStatValueText();

    StatType Kind() const { return _statType; }
    // Has meaning only while Kind() is PlayerStat; for a farm row it returns whatever the field
    // last held.
    PlayerUpgradeType PlayerKind() const { return _playerUpgradeStatType; }
    std::string ValueText() const;

private:
    StatType _statType = StatType::None;
    // Just a starting value: it is not read while the type is None.
    PlayerUpgradeType _playerUpgradeStatType = PlayerUpgradeType::SlotCapacity;
    FarmUpgradeType _farmUpgradeStatType = FarmUpgradeType::AcornPerHour;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Text> _valueText;
    engine::Ref<engine::ui::Text> _headerText;
};
