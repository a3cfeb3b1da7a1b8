/*
 * Holds the state of one farm row: its widgets, colours and font sizes are named to a visitor in
 * Fields, while the level and the parent panel are set at run time. The row does not refresh
 * itself; the panel passes it levels and text ids through SetupUpgradeItemUI, and a purchase asks
 * the panel for a new round. The accessors for text and colour read the live widgets back.
 */
#pragma once

#include <string>
#include <vector>

#include "economy/data/Currency.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/data/HoplinGameDataKeys.h"

// Declared, not included: UIFarm.h includes this header, so including it here would make a cycle.
class UIFarm;

// One row of the farm panel: a farm upgrade's title, level, what the next level changes and its
// price in acorns (and cheese or diamonds where the table asks for them). The price colours,
// the purchase and the panel's badge follow the wallet's one affordability rule: a balance equal
// to the price covers it.
class UIFarmUpgradeItem : public engine::Component {
    HOPLIN_COMPONENT(UIFarmUpgradeItem)
public:
    using FarmUpgradeType = HoplinGameDataKeys::FarmUpgradeType;
    using LevelType = HoplinGameDataKeys::LevelType;

    // Ids looked up in the game data texts: the word before the level count, and the word the
    // price label shows at the top level.
    static constexpr int kLevelTextId = 47;
    static constexpr int kMaxLevelTextId = 48;

    // A widget or setting left out of this list is not seen by the visitor and keeps its default
    // from below.
    template <class V>
    void Fields(V& v) {
        v("_farmUpgradeType", _farmUpgradeType);
        v("_purchaseButton", _purchaseButton);
        v("_acornCostObject", _acornCostObject);
        v("_acornUpgradeCostText", _acornUpgradeCostText);
        v("_cheeseRectTransform", _cheeseRectTransform);
        v("_diamondRectTransform", _diamondRectTransform);
        v("_itemTitleText", _itemTitleText);
        v("_itemDescriptionText", _itemDescriptionText);
        v("_itemLevelText", _itemLevelText);
        v("_cheeseCostText", _cheeseCostText);
        v("_diamondCostText", _diamondCostText);
        v("_affordUpgradeButtonColour", _affordUpgradeButtonColour);
        v("_canNotAffordUpgradeButtonColour", _canNotAffordUpgradeButtonColour);
        v("_affordUpgradeTextColour", _affordUpgradeTextColour);
        v("_canNotAffordUpgradeTextColour", _canNotAffordUpgradeTextColour);
        v("_minimumTextSizeLessCharacters", _minimumTextSizeLessCharacters);
        v("_maximumTextSizeLessCharacters", _maximumTextSizeLessCharacters);
        v("_minimumTextSizeMoreCharacters", _minimumTextSizeMoreCharacters);
        v("_maximumTextSizeMoreCharacters", _maximumTextSizeMoreCharacters);
        v("_maxTextSizeCharacters", _maxTextSizeCharacters);
    }

    void Awake() override;

    FarmUpgradeType UpgradeType() const { return _farmUpgradeType; }
    LevelType Level() const { return _farmLevelType; }

    void SetupUpgradeItemUI(int currentLevel, int maxLevel, int titleTextID, int descTextID,
                            int maxDescTextID);
    void PurchaseUpgrade();
    // Whether the wallet covers the next level; false at the highest level.
    bool NotifyCanAffordUpgrade(int currentLevel, int maxLevel) const;

    engine::ui::Button* PurchaseButton() const { return _purchaseButton.Get(); }
    // False without a button. True does not mean affordable, since an uncovered price leaves the
    // button clickable.
    bool PurchaseClickable() const;
    std::string LevelText() const { return TextOf(_itemLevelText); }
    std::string DescriptionText() const { return TextOf(_itemDescriptionText); }
    std::string CostText() const { return TextOf(_acornUpgradeCostText); }
    engine::Color CostColour() const;

private:
    void ShowCosts(const std::vector<Currency>& cost);
    // Needs a live AssetController; SetupUpgradeItemUI checks for it first.
    void ShowTopLevel(int maxDescTextID);
    // An empty reference reads as empty text, so the text accessors also work on a row with labels
    // left unassigned.
    static std::string TextOf(const engine::Ref<engine::ui::Text>& label) {
        return label ? label->GetText() : std::string();
    }

    FarmUpgradeType _farmUpgradeType = FarmUpgradeType::AcornPerHour;
    // Replaced by the saved level in Awake and by each SetupUpgradeItemUI.
    LevelType _farmLevelType = LevelType::Level1;
    engine::Ref<engine::ui::Button> _purchaseButton;
    engine::Ref<engine::GameObject> _acornCostObject;
    engine::Ref<engine::ui::Text> _acornUpgradeCostText;
    // Game objects despite the names; the row only switches them on and off.
    engine::Ref<engine::GameObject> _cheeseRectTransform;
    engine::Ref<engine::GameObject> _diamondRectTransform;
    engine::Ref<engine::ui::Text> _itemTitleText;
    engine::Ref<engine::ui::Text> _itemDescriptionText;
    engine::Ref<engine::ui::Text> _itemLevelText;
    engine::Ref<engine::ui::Text> _cheeseCostText;
    engine::Ref<engine::ui::Text> _diamondCostText;
    // The button's face takes the unaffordable colour when at least one currency is short, a price
    // label only when its own currency is.
    engine::Color _affordUpgradeButtonColour{0.36f, 0.72f, 0.36f, 1.0f};
    engine::Color _canNotAffordUpgradeButtonColour{0.55f, 0.55f, 0.55f, 1.0f};
    engine::Color _affordUpgradeTextColour{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color _canNotAffordUpgradeTextColour{1.0f, 0.42f, 0.42f, 1.0f};
    // Font sizes of the acorn price: short and long amounts, and the top level's word.
    float _minimumTextSizeLessCharacters = 9.5f;
    float _maximumTextSizeLessCharacters = 10.5f;
    float _minimumTextSizeMoreCharacters = 8.0f;
    float _maximumTextSizeMoreCharacters = 8.5f;
    float _maxTextSizeCharacters = 10.2f;
    // Found among the parents in Awake; when it is empty, a purchase still goes through but
    // redraws nothing.
    engine::Ref<UIFarm> _uiFarmUpgrade;
};
