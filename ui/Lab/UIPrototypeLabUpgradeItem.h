/*
 * Declares the row component, whose references and colours come in through Fields and whose
 * content comes from SetupUpgradeItemUI. That call stores the kind, which the purchase and the
 * badge check then use. The small getters read back what is on the row, so they tell the state of
 * the last redraw and not of the save or wallet.
 */
#pragma once

#include <string>
#include <vector>

#include "economy/Upgrades/UpgradeCurrenciesUI.h"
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

// One row of the lab panel: a lab upgrade's icon, title, level, its stat now and next, the job's
// duration and its price; its button starts the job of the next level. The button works only
// while the lab is free (no job running or waiting), the upgrade is unlocked and the wallet
// covers the price, by the wallet's one rule: a balance equal to the price covers it, as for the
// panel's badge and the purchase itself. Otherwise an overlay covers the row.
class UIPrototypeLabUpgradeItem : public engine::Component {
    HOPLIN_COMPONENT(UIPrototypeLabUpgradeItem)
public:
    using LabUpgradeType = HoplinGameDataKeys::PrototypeLabUpgradeType;

    // Text ids looked up in the game's data asset: the first is put before the level numbers, as
    // in "3 / 5", the second is the wording shown in place of a price at the top level.
    static constexpr int kLevelTextId = 47;
    static constexpr int kMaxLevelTextId = 48;

    // Pairs each listed member with its key for whatever visitor is passed in. _upgradeTimeGroup
    // is left out because Awake derives it from the time label, so it is not a setting.
    template <class V>
    void Fields(V& v) {
        v("_upgradeType", _upgradeType);
        v("_purchaseButton", _purchaseButton);
        v("_currencyUpgradeCostText", _currencyUpgradeCostText);
        v("_itemImage", _itemImage);
        v("_subIconImage", _subIconImage);
        v("_itemBorderImage", _itemBorderImage);
        v("_itemTitleText", _itemTitleText);
        v("_itemDescriptionText", _itemDescriptionText);
        v("_itemLevelText", _itemLevelText);
        v("_upgradeTimeText", _upgradeTimeText);
        v("_secondaryCostGroup", _secondaryCostGroup);
        v("_secondaryCurrencyText", _secondaryCurrencyText);
        v("_firstCurrencyCostTextList", _firstCurrencyCostTextList);
        v("_lockupBackground", _lockupBackground);
        v("_affordUpgradeButtonColour", _affordUpgradeButtonColour);
        v("_canNotAffordUpgradeButtonColour", _canNotAffordUpgradeButtonColour);
        v("_affordUpgradeTextColour", _affordUpgradeTextColour);
        v("_canNotAffordUpgradeTextColour", _canNotAffordUpgradeTextColour);
        v("_maxTextSizeCharacters", _maxTextSizeCharacters);
    }

    void Awake() override;

    LabUpgradeType upgradeType() const { return _upgradeType; }
    void SetupUpgradeItemUI(LabUpgradeType kind);
    void PurchaseUpgrade();
    // Not const, since it repaints the price and button while checking.
    bool CanAffordUpgrade(const std::vector<Currency>& requiredCurrency);
    bool UpdateCurrencyUIText(const std::vector<Currency>& requiredCurrency);
    // Const and without drawing, so it can be asked at any time. It uses the stored kind, which
    // must be set first.
    bool NotifyCanAffordUpgrade(int currentLevel, int maxLevel) const;
    engine::Color GetTextColor(bool affordable) const;

    engine::ui::Button* PurchaseButton() const { return _purchaseButton.Get(); }
    // Both queries answer false when their widget is not bound, so false from Locked can also mean
    // that there is no overlay.
    bool PurchaseClickable() const;
    bool Locked() const;
    std::string LevelText() const { return TextOf(_itemLevelText); }
    std::string DescriptionText() const { return TextOf(_itemDescriptionText); }
    std::string UpgradeTimeText() const { return TextOf(_upgradeTimeText); }
    std::string SecondaryCostText() const { return TextOf(_secondaryCurrencyText); }
    std::string FirstCostText() const {
        return _firstCurrencyCostTextList ? _firstCurrencyCostTextList->AmountText() : "";
    }

private:
    void SetLabel(engine::ui::Text* label, const std::string& text) const;
    void ShowTopLevel(int maxDescTextID, const std::string& currentStat, int level, int maxLevel);
    void DecorateForHeading(int heading);
    // An unbound label reads as an empty string, so the text getters need no check of their own.
    static std::string TextOf(const engine::Ref<engine::ui::Text>& label) {
        return label ? label->GetText() : std::string();
    }

    // Holds MoveSpeed until Fields or SetupUpgradeItemUI gives another kind; a purchase before
    // that would be for MoveSpeed.
    LabUpgradeType _upgradeType = LabUpgradeType::MoveSpeed;
    engine::Ref<engine::ui::Button> _purchaseButton;
    engine::Ref<engine::ui::Text> _currencyUpgradeCostText;
    engine::Ref<engine::ui::Image> _itemImage;
    engine::Ref<engine::ui::Image> _subIconImage;
    engine::Ref<engine::ui::Image> _itemBorderImage;
    engine::Ref<engine::ui::Text> _itemTitleText;
    engine::Ref<engine::ui::Text> _itemDescriptionText;
    engine::Ref<engine::ui::Text> _itemLevelText;
    engine::Ref<engine::ui::Text> _upgradeTimeText;
    // Filled in Awake with the parent of _upgradeTimeText; empty before that, and also when the
    // label has no parent.
    engine::Ref<engine::GameObject> _upgradeTimeGroup;
    engine::Ref<engine::GameObject> _secondaryCostGroup;
    engine::Ref<engine::ui::Text> _secondaryCurrencyText;
    engine::Ref<UpgradeCurrenciesUI> _firstCurrencyCostTextList;
    engine::Ref<engine::GameObject> _lockupBackground;
    // The first pair tints the face of the purchase button, the second the price texts. The button
    // pair follows the whole price, whereas the first amount's text follows its own currency.
    engine::Color _affordUpgradeButtonColour{0.36f, 0.72f, 0.36f, 1.0f};
    engine::Color _canNotAffordUpgradeButtonColour{0.55f, 0.55f, 0.55f, 1.0f};
    engine::Color _affordUpgradeTextColour{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color _canNotAffordUpgradeTextColour{1.0f, 0.42f, 0.42f, 1.0f};
    // Font size of the top-level wording, used as both the lower and the upper limit.
    float _maxTextSizeCharacters = 10.2f;
};
