/*
 * Drives one row of the upgrade panel: its texts, its price, the state of its button and the
 * purchase itself. The level read from the save selects the table rows, and nearly everything
 * shown follows from the current and the next row. Setup ends either in the price view or in the
 * maximum view, and each undoes what the other left behind. A purchase pays, raises the saved
 * level, reloads the player, runs the mission checks and then has the panel refresh.
 */
#include "economy/Upgrades/UIPlayerUpgradeItem.h"

#include "devtools/logging/RequireInstance.h"
#include "economy/CurrencyController.h"
#include "economy/Missions/MissionController.h"
#include "economy/Upgrades/UIPlayerUpgradeCostTexts.h"
#include "economy/Upgrades/UIPlayerUpgradeLevels.h"
#include "engine/core/MethodTable.h"
#include "foundation/assets/AssetController.h"
#include "foundation/audio/AudioController.h"
#include "foundation/extensions/StringExtension.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"
#include "services/Analytics/FirebaseController.h"
#include "ui/UIPlayerUpgrade.h"

HOPLIN_REGISTER_COMPONENT(UIPlayerUpgradeItem);

// Makes the method reachable by this name, so the string has to match whatever refers to it.
HOPLIN_METHODS(UIPlayerUpgradeItem) {
    m.Add("PurchaseUpgrade", &UIPlayerUpgradeItem::PurchaseUpgrade);
}

namespace {

std::string ReplaceAll(std::string text, std::string_view from, const std::string& to) {
    return StringExtension::ReplaceAll(std::move(text), from, to);
}

}  // namespace

void UIPlayerUpgradeItem::Awake() {
    _uiPlayerUpgrade = gameObject().GetComponentInParent<UIPlayerUpgrade>();
    // Read here already, so that NextLevelRow works from the saved level before the first setup.
    _playerLevelType = PlayerUpgradeLevels::Saved(_playerUpgradeType);
}

// Can be null, and callers test for that. The answer is only as fresh as _playerLevelType, which
// Awake, setup and a purchase update.
const PlayerUpgradeData* UIPlayerUpgradeItem::NextLevelRow() const {
    return PlayerUpgradeLevels::NextRow(_playerUpgradeType, _playerLevelType);
}

void UIPlayerUpgradeItem::SetLabel(engine::ui::Text* label, const std::string& text) const {
    if (!label) {
        return;
    }
    // Without the registry the text is set directly, so the label is still filled.
    if (const AssetController* assets =
            RequireInstance<AssetController>("the upgrade row's translated text")) {
        assets->HoplinGameDataAsset.SetText(*label, text, true);
    } else {
        label->SetText(text);
    }
}

void UIPlayerUpgradeItem::SetupUpgradeItemUI(int currentLevel, int maxLevel, int titleTextID, int statTextID,
                                             int maxStatTextID, const std::string& icon) {
    // Must come before the row lookups below, since they start from this level. The currentLevel
    // and maxLevel arguments only decide whether the row is at its maximum and fill the level
    // label.
    _playerLevelType = PlayerUpgradeLevels::Saved(_playerUpgradeType);
    if (engine::ui::Image* image = _itemImage.Get()) {
        image->SetSprite(icon);
    }
    const AssetController* assets = AssetController::Instance();
    // Without the registry there are no texts to show, so only the icon changes and the price and
    // button keep their state.
    if (!assets) {
        return;
    }
    const HoplinGameDataAsset& texts = assets->HoplinGameDataAsset;
    if (engine::ui::Text* title = _itemTitleText.Get()) {
        texts.SetText(*title, titleTextID);
    }
    const PlayerUpgradeData* current = PlayerUpgradeLevels::Row(_playerUpgradeType, _playerLevelType);
    // A level without a row shows a stat of 0.
    const std::string currentStat =
        UpgradeCostTexts::StatText(_playerUpgradeType, current ? current->Stat : 0.0f);
    std::string description;
    // Both tests are needed: a next row may exist although the given maximum is reached, and the
    // table may end before that maximum.
    if (const PlayerUpgradeData* next = NextLevelRow(); next && currentLevel < maxLevel) {
        // Also sets the button, which is why only the other branch disables it explicitly.
        UpdateCurrencyUINew(next->CurrencyData);
        // For a percentage upgrade going from 0.25 to 0.3, a text "###old### > ###new###" becomes
        // "25% > 30%".
        description = ReplaceAll(texts.GetText(statTextID), "###old###", currentStat);
        description =
            ReplaceAll(description, "###new###", UpgradeCostTexts::StatText(_playerUpgradeType, next->Stat));
    } else {
        SetPurchaseClickable(false);
        UpdateCurrencyUIMAX();
        // The maximum text has just the ###new### mark, which takes the current stat because no
        // further one exists.
        description = ReplaceAll(texts.GetText(maxStatTextID), "###new###", currentStat);
    }
    SetLabel(_itemDescriptionText.Get(), description);
    if (engine::ui::Text* level = _itemLevelText.Get()) {
        level->SetText(texts.GetText(kLevelTextId) + " " + std::to_string(currentLevel) + " / " +
                       std::to_string(maxLevel));
    }
}

void UIPlayerUpgradeItem::UpdateCurrencyUINew(const std::vector<Currency>& requiredCurrency) {
    const CurrencyController* wallet = CurrencyController::Instance();
    const AssetController* assets = AssetController::Instance();
    // Tests the whole cost at once. A secondary entry can therefore appear as covered while the
    // button stays off because another currency is short.
    const bool affordable = wallet && wallet->CanAfford(requiredCurrency);
    if (engine::ui::Text* maxLabel = _maxTextLabel.Get()) {
        // Clears the text that UpdateCurrencyUIMAX may have left in the label.
        maxLabel->SetText("");
    }
    CurrencyBoxHolder* primary = _primaryCurrencyBox.Get();
    // An empty cost has no front element, so the primary box is then left as it is.
    if (primary && !requiredCurrency.empty()) {
        // The price is a label: it takes the text colours (the button colours are the button's).
        primary->SetCurrencyBox(requiredCurrency.front(), GetTextColor(affordable));
        primary->ShowCurrencyBox(true);
    }
    if (engine::GameObject* secondary = _secondaryCurrencyObject.Get()) {
        secondary->SetActive(requiredCurrency.size() > 1);
    }
    if (engine::ui::Text* secondaryText = _secondaryCurrencyText.Get()) {
        secondaryText->SetText(UpgradeCostTexts::SecondaryCostText(
            requiredCurrency, wallet, assets ? &assets->GameCurrencyAsset : nullptr,
            _canNotAffordUpgradeTextColour));
    }
    SetPurchaseClickable(affordable);
}

// Hides the price but does not touch the button; the caller disables it.
void UIPlayerUpgradeItem::UpdateCurrencyUIMAX() {
    if (engine::GameObject* secondary = _secondaryCurrencyObject.Get()) {
        secondary->SetActive(false);
    }
    if (CurrencyBoxHolder* primary = _primaryCurrencyBox.Get()) {
        primary->ShowCurrencyBox(false);
    }
    const AssetController* assets = AssetController::Instance();
    SetLabel(_maxTextLabel.Get(),
             "<color=green>" +
                 (assets ? assets->HoplinGameDataAsset.GetText(kMaxLevelTextId) : std::string()) +
                 "</color>");
}

void UIPlayerUpgradeItem::SetPurchaseClickable(bool clickable) {
    if (engine::ui::Button* button = _purchaseButton.Get()) {
        button->SetInteractable(clickable);
    }
}

// A row without a button counts as not clickable.
bool UIPlayerUpgradeItem::PurchaseClickable() const {
    const engine::ui::Button* button = _purchaseButton.Get();
    return button && button->Interactable();
}

// Works from the wallet and the table instead of the button, so the answer does not depend on when
// the row was last drawn.
bool UIPlayerUpgradeItem::NotifyCanAffordUpgrade(int currentLevel, int maxLevel) const {
    const CurrencyController* wallet = CurrencyController::Instance();
    const PlayerUpgradeData* next = NextLevelRow();
    return currentLevel < maxLevel && next && wallet && wallet->CanAfford(next->CurrencyData);
}

engine::Color UIPlayerUpgradeItem::GetTextColor(bool affordable) const {
    return affordable ? _affordUpgradeTextColour : _canNotAffordUpgradeTextColour;
}

// All conditions are tested before the first change, so a refused purchase alters nothing. After
// that the order matters: payment, level, player reload, missions, and the panel last so that it
// shows the final state.
void UIPlayerUpgradeItem::PurchaseUpgrade() {
    const PlayerUpgradeData* next = NextLevelRow();
    CurrencyController* wallet = CurrencyController::Instance();
    SaveGameController* save = SaveGameController::Instance();
    // The price is tested again because the wallet may have changed since the button was last set.
    if (!next || !wallet || !save || !wallet->CanAfford(next->CurrencyData)) {
        return;
    }
    // A copy: the wallet's change may rebuild what the row points into.
    const std::vector<Currency> cost = next->CurrencyData;
    wallet->SubtractPlayerCurrency(cost);
    PlayerController* player = PlayerController::Instance();
    if (player) {
        // Stored before LoadPlayerData runs below, so that the reload does not work from an older
        // position.
        player->SavePlayerCurrentPosition();
    }
    // Keeps the level the save returns, so NextLevelRow already points past the upgrade just
    // bought.
    _playerLevelType = save->SaveGameData().UpgradePlayerUpgrade(_playerUpgradeType);
    // The event carries the number one below the new level's value: a new level of 3 is logged as
    // 2.
    if (FirebaseController* analytics = RequireInstance<FirebaseController>("the upgrade's analytics event"))
        analytics->LogPlayerUpgrade(_playerUpgradeType, static_cast<int>(_playerLevelType) - 1);
    if (player) {
        // Comes after the level was raised, so the reload sees the new upgrade.
        player->LoadPlayerData();
    }
    // The mission check comes first: a completed mission may change what the rows can afford.
    if (MissionController* missions = RequireInstance<MissionController>("the upgrade's mission check")) {
        missions->CheckCurrentMissionCompletion();
        missions->CheckAndAddObjective(MissionCompleteCondition::ConditionType::AnyPlayerUpgrade);
    }
    // Without a parent panel the purchase is still complete; only the refresh is left out.
    if (UIPlayerUpgrade* panel = _uiPlayerUpgrade.Get()) {
        panel->UpdateUI();
        panel->CheckNotifyShow();
    }
    if (AudioController* audio = RequireInstance<AudioController>("the upgrade's sound")) {
        audio->PlaySoundEffect(AudioTypes::SoundEffectType::UpgradeButton);
    }
}
