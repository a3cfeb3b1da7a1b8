/*
 * Fills one farm upgrade row and carries out its purchase. SetupUpgradeItemUI stores the level it
 * is given, then shows either the price of the next level or the top-level state. PurchaseUpgrade
 * asks the wallet again, pays, saves the new level and has the parent panel redraw its rows, which
 * leads back into SetupUpgradeItemUI. The wallet decides what is covered, both for the colours and
 * for the purchase.
 */
#include "ui/Farm/UIFarmUpgradeItem.h"

#include <algorithm>

#include "devtools/logging/RequireInstance.h"
#include "economy/CurrencyController.h"
#include "economy/Farm/AcornGeneratorView.h"
#include "economy/Missions/MissionController.h"
#include "economy/Upgrades/UpgradeLevelLookup.h"
#include "engine/core/MethodTable.h"
#include "foundation/assets/AssetController.h"
#include "foundation/audio/AudioController.h"
#include "foundation/extensions/FormatStringExtension.h"
#include "foundation/extensions/StringExtension.h"
#include "foundation/save/SaveGameController.h"
#include "services/Analytics/FirebaseController.h"
#include "ui/Farm/UIFarm.h"

HOPLIN_REGISTER_COMPONENT(UIFarmUpgradeItem);

HOPLIN_METHODS(UIFarmUpgradeItem) {
    m.Add("PurchaseUpgrade", &UIFarmUpgradeItem::PurchaseUpgrade);
}

namespace {

using Type = CurrencyTypes::CurrencyType;

// The amounts below this many acorns read in the larger font.
constexpr double kShortAmountBelow = 999.0;

// A missing row reads as a stat of zero, so the description can still be filled in.
std::string StatText(const FarmUpgradeData* row) {
    return FormatStringExtension::FormatToFourCharString(row ? row->Stat : 0.0, false);
}

bool Uncovered(const std::vector<Type>& uncovered, Type type) {
    return std::find(uncovered.begin(), uncovered.end(), type) != uncovered.end();
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get())
        target->SetActive(shown);
}

}  // namespace

void UIFarmUpgradeItem::Awake() {
    _uiFarmUpgrade = gameObject().GetComponentInParent<UIFarm>();
    _farmLevelType = UpgradeLevelLookup::Saved(_farmUpgradeType);
}

void UIFarmUpgradeItem::SetupUpgradeItemUI(int currentLevel, int maxLevel, int titleTextID, int descTextID,
                                           int maxDescTextID) {
    // Stored before the asset check, because the row lookups below and NotifyCanAffordUpgrade go
    // by this member.
    _farmLevelType = static_cast<LevelType>(currentLevel);
    const AssetController* assets = AssetController::Instance();
    if (!assets)
        return;
    const HoplinGameDataAsset& texts = assets->HoplinGameDataAsset;
    if (engine::ui::Text* title = _itemTitleText.Get())
        texts.SetText(*title, titleTextID);
    const FarmUpgradeData* current = UpgradeLevelLookup::Row(_farmUpgradeType, _farmLevelType);
    const FarmUpgradeData* next = UpgradeLevelLookup::NextRow(_farmUpgradeType, _farmLevelType);
    // Either sign of the end counts: the level has reached the maximum, or there is no further
    // row. The else branch can therefore use next without a check.
    if (currentLevel >= maxLevel || !next) {
        ShowTopLevel(maxDescTextID);
    } else {
        ShowCosts(next->CurrencyData);
        // With the text "###old### to ###new###" and stats that format as 10 and 20, the label
        // reads "10 to 20".
        std::string description =
            StringExtension::ReplaceAll(texts.GetText(descTextID), "###old###", StatText(current));
        description = StringExtension::ReplaceAll(std::move(description), "###new###", StatText(next));
        if (engine::ui::Text* label = _itemDescriptionText.Get())
            texts.SetText(*label, description, true);
    }
    if (engine::ui::Text* level = _itemLevelText.Get())
        level->SetText(texts.GetText(kLevelTextId) + " " + std::to_string(currentLevel) + " / " +
                       std::to_string(maxLevel));
}

// Called once SetupUpgradeItemUI has found the asset controller, which is why it is used here
// without a check.
void UIFarmUpgradeItem::ShowTopLevel(int maxDescTextID) {
    const AssetController* assets = AssetController::Instance();
    const HoplinGameDataAsset& texts = assets->HoplinGameDataAsset;
    if (engine::ui::Button* button = _purchaseButton.Get())
        button->SetInteractable(false);
    // The price objects may still be up from a lower level, so all three are hidden.
    SetShown(_acornCostObject, false);
    SetShown(_cheeseRectTransform, false);
    SetShown(_diamondRectTransform, false);
    if (engine::ui::Text* cost = _acornUpgradeCostText.Get()) {
        cost->gameObject().SetActive(true);
        cost->SetFontSizeRange(_maxTextSizeCharacters, _maxTextSizeCharacters);
        cost->SetFontSize(_maxTextSizeCharacters);
        cost->SetColor(_affordUpgradeTextColour);
        cost->SetText("<color=green>" + texts.GetText(kMaxLevelTextId) + "</color>");
    }
    // No next level exists, so the current stat fills the ###new### mark.
    const FarmUpgradeData* current = UpgradeLevelLookup::Row(_farmUpgradeType, _farmLevelType);
    if (engine::ui::Text* label = _itemDescriptionText.Get())
        texts.SetText(
            *label, StringExtension::ReplaceAll(texts.GetText(maxDescTextID), "###new###", StatText(current)),
            true);
}

void UIFarmUpgradeItem::ShowCosts(const std::vector<Currency>& cost) {
    const CurrencyController* wallet = CurrencyController::Instance();
    // Without a wallet the acorns count as uncovered, so the button and the acorn price both take
    // their unaffordable colours.
    const std::vector<Type> uncovered =
        wallet ? wallet->GetInsufficientCurrencies(cost) : std::vector<Type>{Type::AcornCurrency};
    if (engine::ui::Button* button = _purchaseButton.Get()) {
        // The button stays clickable when the price is not covered and only its colour changes;
        // PurchaseUpgrade turns such a click away.
        button->SetInteractable(true);
        if (engine::ui::Graphic* face = button->TargetGraphic())
            face->SetColor(uncovered.empty() ? _affordUpgradeButtonColour : _canNotAffordUpgradeButtonColour);
    }
    // Acorn entries are added up: 300 and 500 make one price of 800.
    double acorns = 0.0;
    for (const Currency& entry : cost) {
        if (entry.CurrencyType == Type::AcornCurrency)
            acorns += entry.Value;
    }
    SetShown(_acornCostObject, true);
    if (engine::ui::Text* label = _acornUpgradeCostText.Get()) {
        label->gameObject().SetActive(true);
        // The limit itself counts as long: 998 takes the size range for short amounts, 999 the one
        // for long amounts.
        if (acorns < kShortAmountBelow)
            label->SetFontSizeRange(_minimumTextSizeLessCharacters, _maximumTextSizeLessCharacters);
        else
            label->SetFontSizeRange(_minimumTextSizeMoreCharacters, _maximumTextSizeMoreCharacters);
        label->SetText(FormatStringExtension::FormatToFourCharString(acorns, true));
        label->SetColor(Uncovered(uncovered, Type::AcornCurrency) ? _canNotAffordUpgradeTextColour
                                                                  : _affordUpgradeTextColour);
    }
    // Both are hidden first, so a price from an earlier level does not linger when the new one
    // lacks that currency.
    SetShown(_cheeseRectTransform, false);
    SetShown(_diamondRectTransform, false);
    for (const Currency& entry : cost) {
        if (entry.Value <= 0.0f || entry.CurrencyType == Type::AcornCurrency)
            continue;
        const bool cheese = entry.CurrencyType == Type::YellowCheeseCurrency;
        const bool diamond = entry.CurrencyType == Type::DiamondCurrency;
        // Only cheese and diamonds have a label here; an entry in another currency still went into
        // the wallet's check above, and so into the button's colour.
        if (!cheese && !diamond)
            continue;
        SetShown(cheese ? _cheeseRectTransform : _diamondRectTransform, true);
        if (engine::ui::Text* label = (cheese ? _cheeseCostText : _diamondCostText).Get()) {
            // The amount itself, so the player sees what the level asks for.
            label->SetText(FormatStringExtension::FormatToFourCharString(entry.Value, false));
            label->SetColor(Uncovered(uncovered, entry.CurrencyType) ? _canNotAffordUpgradeTextColour
                                                                     : _affordUpgradeTextColour);
        }
    }
}

bool UIFarmUpgradeItem::PurchaseClickable() const {
    const engine::ui::Button* button = _purchaseButton.Get();
    return button && button->Interactable();
}

engine::Color UIFarmUpgradeItem::CostColour() const {
    const engine::ui::Text* label = _acornUpgradeCostText.Get();
    return label ? label->GetColor() : engine::Color{};
}

bool UIFarmUpgradeItem::NotifyCanAffordUpgrade(int currentLevel, int maxLevel) const {
    const CurrencyController* wallet = CurrencyController::Instance();
    // The row's stored level picks the next price, while the two arguments only decide whether the
    // top is reached, so currentLevel has to match the stored level.
    const FarmUpgradeData* next = UpgradeLevelLookup::NextRow(_farmUpgradeType, _farmLevelType);
    return currentLevel < maxLevel && next && wallet && wallet->CanAfford(next->CurrencyData);
}

void UIFarmUpgradeItem::PurchaseUpgrade() {
    CurrencyController* wallet = CurrencyController::Instance();
    SaveGameController* save = SaveGameController::Instance();
    // Read from the save and not from the row, so the purchase sells the level after the saved one
    // even if the row shows an older state.
    const LevelType saved = UpgradeLevelLookup::Saved(_farmUpgradeType);
    const FarmUpgradeData* next = UpgradeLevelLookup::NextRow(_farmUpgradeType, saved);
    // Nothing has changed up to here, so a refusal leaves wallet and save as they were.
    if (!next || !wallet || !save || !wallet->CanAfford(next->CurrencyData))
        return;
    // A copy: the wallet's change may rebuild what the row points into.
    const std::vector<Currency> cost = next->CurrencyData;
    wallet->SubtractPlayerCurrency(cost);
    _farmLevelType = UpgradeLevelLookup::Next(saved);
    // The new level is written before the calls below, because UpdateUI reads the saved level
    // again and would otherwise redraw the old one.
    save->SaveGameData().SetPlayerUpgrade(_farmUpgradeType, _farmLevelType);
    // From here on a missing instance skips its own step only; the purchase already stands.
    if (FirebaseController* analytics =
            RequireInstance<FirebaseController>("the farm upgrade's analytics event"))
        analytics->LogPlayerUpgrade(_farmUpgradeType, static_cast<int>(_farmLevelType));
    if (AcornGeneratorView* farm = RequireInstance<AcornGeneratorView>("the farm's new rate and capacity"))
        farm->LoadFarmData();
    if (MissionController* missions =
            RequireInstance<MissionController>("the farm upgrade's mission check")) {
        missions->CheckCurrentMissionCompletion();
        missions->CheckAndAddObjective(MissionCompleteCondition::ConditionType::AnyFarmUpgrade);
    }
    // The wallet has shrunk, so the other rows' colours and the badge may change as well as this
    // row.
    if (UIFarm* panel = _uiFarmUpgrade.Get()) {
        panel->UpdateUI();
        panel->CheckNotifyShow();
    }
    if (AudioController* audio = RequireInstance<AudioController>("the farm upgrade's sound"))
        audio->PlaySoundEffect(AudioTypes::SoundEffectType::UpgradeButton);
}
