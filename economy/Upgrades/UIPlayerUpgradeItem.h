#pragma once

#include <string>
#include <vector>

#include "economy/Upgrades/UIPlayerUpgradeCurrencyBox.h"
#include "economy/Upgrades/data/UpgradeLevelRows.h"
#include "economy/data/Currency.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/data/HoplinGameDataKeys.h"

class UIPlayerUpgrade;

// One row of the player upgrade panel: the upgrade's icon, title, level, what the next level
// changes and its price, and the button that buys it. The price, the button and the panel's
// badge use the wallet's one affordability rule, so a balance equal to the price buys.
class UIPlayerUpgradeItem : public engine::Component {
    HOPLIN_COMPONENT(UIPlayerUpgradeItem)
public:
    using PlayerUpgradeType = HoplinGameDataKeys::PlayerUpgradeType;
    using LevelType = HoplinGameDataKeys::LevelType;

    // The word for "Level", and the one shown at the highest level.
    static constexpr int kLevelTextId = 47;
    static constexpr int kMaxLevelTextId = 48;

    template <class V>
    void Fields(V& v) {
        v("_playerUpgradeType", _playerUpgradeType);
        v("_purchaseButton", _purchaseButton);
        v("_itemImage", _itemImage);
        v("_BorderImage", _BorderImage);
        v("_itemTitleText", _itemTitleText);
        v("_itemDescriptionText", _itemDescriptionText);
        v("_itemLevelText", _itemLevelText);
        v("_primaryCurrencyBox", _primaryCurrencyBox);
        v("_secondaryCurrencyObject", _secondaryCurrencyObject);
        v("_secondaryCurrencyText", _secondaryCurrencyText);
        v("_maxTextLabel", _maxTextLabel);
        v("_affordUpgradeButtonColour", _affordUpgradeButtonColour);
        v("_canNotAffordUpgradeButtonColour", _canNotAffordUpgradeButtonColour);
        v("_affordUpgradeTextColour", _affordUpgradeTextColour);
        v("_canNotAffordUpgradeTextColour", _canNotAffordUpgradeTextColour);
    }

    void Awake() override;

    PlayerUpgradeType UpgradeType() const { return _playerUpgradeType; }
    LevelType Level() const { return _playerLevelType; }

    void SetupUpgradeItemUI(int currentLevel, int maxLevel, int titleTextID, int statTextID,
                            int maxStatTextID, const std::string& icon);
    void UpdateCurrencyUINew(const std::vector<Currency>& requiredCurrency);
    void UpdateCurrencyUIMAX();
    void PurchaseUpgrade();
    // Whether the wallet covers the next level; false at the highest level.
    bool NotifyCanAffordUpgrade(int currentLevel, int maxLevel) const;
    engine::Color GetTextColor(bool affordable) const;

    bool PurchaseClickable() const;
    engine::ui::Button* PurchaseButton() const { return _purchaseButton.Get(); }
    // What the row's labels show.
    std::string LevelText() const { return TextOf(_itemLevelText); }
    std::string DescriptionText() const { return TextOf(_itemDescriptionText); }
    std::string SecondaryCostText() const { return TextOf(_secondaryCurrencyText); }
    std::string MaxText() const { return TextOf(_maxTextLabel); }

private:
    // The row of the level after the row's level; null at the highest level.
    const PlayerUpgradeData* NextLevelRow() const;
    void SetPurchaseClickable(bool clickable);
    void SetLabel(engine::ui::Text* label, const std::string& text) const;
    static std::string TextOf(const engine::Ref<engine::ui::Text>& label) {
        return label ? label->GetText() : std::string();
    }

    PlayerUpgradeType _playerUpgradeType = PlayerUpgradeType::SlotCapacity;
    LevelType _playerLevelType = LevelType::Level1;
    engine::Ref<engine::ui::Button> _purchaseButton;
    engine::Ref<engine::ui::Image> _itemImage;
    engine::Ref<engine::ui::Image> _BorderImage;
    engine::Ref<engine::ui::Text> _itemTitleText;
    engine::Ref<engine::ui::Text> _itemDescriptionText;
    engine::Ref<engine::ui::Text> _itemLevelText;
    engine::Ref<CurrencyBoxHolder> _primaryCurrencyBox;
    engine::Ref<engine::GameObject> _secondaryCurrencyObject;
    engine::Ref<engine::ui::Text> _secondaryCurrencyText;
    engine::Ref<engine::ui::Text> _maxTextLabel;
    engine::Color _affordUpgradeButtonColour{0.36f, 0.72f, 0.36f, 1.0f};
    engine::Color _canNotAffordUpgradeButtonColour{0.55f, 0.55f, 0.55f, 1.0f};
    engine::Color _affordUpgradeTextColour{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color _canNotAffordUpgradeTextColour{1.0f, 0.42f, 0.42f, 1.0f};
    engine::Ref<UIPlayerUpgrade> _uiPlayerUpgrade;
};
