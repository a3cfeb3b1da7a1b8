/*
 * Fills one lab upgrade row from the saved level and the upgrade tables, and starts that upgrade's
 * job when it is bought. SetupUpgradeItemUI picks one of two layouts, the next level with its
 * price or the top level with buying switched off, then sets the border, badge and overlay.
 * Checking the price also repaints it, so drawing and buying share CanAffordUpgrade.
 * PurchaseUpgrade does not rely on what was drawn: it reads the job state, saved level, unlock
 * condition and wallet again, then pays, saves the new job and closes the panel. It acts on the
 * kind last stored in _upgradeType.
 */
#include "ui/Lab/UIPrototypeLabUpgradeItem.h"

#include "devtools/logging/RequireInstance.h"
#include "economy/CurrencyController.h"
#include "economy/Lab/PrototypeLabJob.h"
#include "economy/Lab/PrototypeLabView.h"
#include "economy/Upgrades/UIPlayerUpgradeCostTexts.h"
#include "economy/Upgrades/UpgradeLevelLookup.h"
#include "economy/Upgrades/data/PrototypeLabUpgradeSaveData.h"
#include "engine/core/MethodTable.h"
#include "foundation/assets/AssetController.h"
#include "foundation/audio/AudioController.h"
#include "foundation/extensions/FormatStringExtension.h"
#include "foundation/extensions/StringExtension.h"
#include "foundation/save/SaveGameController.h"
#include "services/Analytics/FirebaseController.h"
#include "ui/UIController.h"
#include "ui/UIPanelText.h"

HOPLIN_REGISTER_COMPONENT(UIPrototypeLabUpgradeItem);

// Nothing in this class attaches a click listener to the purchase button; the method is published
// here by name, so the string must stay in step with whatever calls it.
HOPLIN_METHODS(UIPrototypeLabUpgradeItem) {
    m.Add("PurchaseUpgrade", &UIPrototypeLabUpgradeItem::PurchaseUpgrade);
}

namespace {

using Heading = UpgradeItemData::UpgardeHeadingType;
using SpriteList = SpriteAsset::SpriteListType;

// Idle is the one state that counts as free: a finished job that still waits to be collected
// blocks new jobs just as a running one does. Without a saved world the answer is false, which
// leaves the rows locked.
bool LabIsFree() {
    WorldData* world = SaveGameController::SavedWorld();
    return world &&
           PrototypeLabJob::StateOf(world->GetPrototypeLabUpgradeData()) == PrototypeLabJob::State::Idle;
}

// A missing row is formatted as a stat of 0, so callers can pass the lookup's result without a
// null check.
std::string StatOf(const PrototypeLabUpgradeData* row, bool percentage) {
    return UpgradeCostTexts::StatText(row ? row->Stat : 0.0f, percentage);
}

}  // namespace

// The group to hide is found as the parent of the time label, so the label must sit directly under
// the object that holds the whole duration display. With no label or no parent the group stays
// unset, and later code skips it.
void UIPrototypeLabUpgradeItem::Awake() {
    if (const engine::ui::Text* time = _upgradeTimeText.Get()) {
        if (engine::Transform* parent = time->transform().Parent())
            _upgradeTimeGroup = &parent->gameObject();
    }
}

void UIPrototypeLabUpgradeItem::SetLabel(engine::ui::Text* label, const std::string& text) const {
    UIPanelText::Write(label, text);
}

// Redraws the whole row for the given kind. The kind is stored before the early returns, so a
// later purchase or badge check uses it even if the assets were not there to draw with.
void UIPrototypeLabUpgradeItem::SetupUpgradeItemUI(LabUpgradeType kind) {
    _upgradeType = kind;
    const AssetController* assets = AssetController::Instance();
    if (!assets)
        return;
    const HoplinGameDataAsset& texts = assets->HoplinGameDataAsset;
    const UpgradeItemData* item = assets->UpgradeItemAsset.GetUpgradeItemData(kind);
    if (!item)
        return;
    if (engine::ui::Text* title = _itemTitleText.Get())
        texts.SetText(*title, item->TitleStringID);
    if (engine::ui::Image* icon = _itemImage.Get())
        icon->SetSprite(item->ItemSprite);
    const auto level = UpgradeLevelLookup::Saved(kind);
    const int levelNumber = static_cast<int>(level);
    const int maxLevel = static_cast<int>(UpgradeLevelLookup::Max(kind));
    const PrototypeLabUpgradeData* current = UpgradeLevelLookup::Row(kind, level);
    // The current level's row decides the number format for both the old and the new stat.
    const bool percentage = current && current->isPercentage;
    const bool unlocked = UpgradeLevelLookup::ConditionMet(kind);
    const bool free = LabIsFree();
    const PrototypeLabUpgradeData* next = UpgradeLevelLookup::NextRow(kind, level);
    // At level 5 of 5 the test is 5 < 6, so the top-level layout is used; at 4 of 5 it is 5 < 5,
    // and the next level is offered. A missing next row also counts as the top, which keeps the
    // other branch free to use next without a check.
    if (maxLevel < levelNumber + 1 || !next) {
        ShowTopLevel(item->MaxDescStringID, StatOf(current, percentage), levelNumber, maxLevel);
    } else {
        // Besides giving the answer, this call draws the price and colours the button's face, so
        // it is needed even where the button will be disabled for another reason.
        const bool affordable = CanAffordUpgrade(next->CurrencyData);
        // The text carries two placeholders: ###old### takes the stat of the saved level and
        // ###new### that of the level on offer.
        std::string description = StringExtension::ReplaceAll(texts.GetText(item->DescStringID), "###old###",
                                                              StatOf(current, percentage));
        description =
            StringExtension::ReplaceAll(std::move(description), "###new###", StatOf(next, percentage));
        SetLabel(_itemDescriptionText.Get(), description);
        SetLabel(_itemLevelText.Get(), texts.GetText(kLevelTextId) + " " + std::to_string(levelNumber) +
                                           " / " + std::to_string(maxLevel));
        SetLabel(_upgradeTimeText.Get(), next->UpgradeTime > 0.0f
                                             ? FormatStringExtension::FormatTimeInSeconds(next->UpgradeTime)
                                             : "");
        // This label carries the top-level wording; here the price is shown by the currency fields
        // instead, so it is emptied.
        if (engine::ui::Text* cost = _currencyUpgradeCostText.Get())
            cost->SetText("");
        if (engine::ui::Button* button = _purchaseButton.Get())
            button->SetInteractable(unlocked && free && affordable);
        // An upgrade with a time of 0 hides the whole duration group, not just the blank label
        // inside it.
        if (engine::GameObject* group = _upgradeTimeGroup.Get())
            group->SetActive(next->UpgradeTime != 0.0f);
    }
    DecorateForHeading(static_cast<int>(item->HeadingType));
    // The overlay depends on the unlock condition and the lab's state, not on the wallet: an
    // unlocked upgrade in a free lab that costs too much has a disabled button but no overlay.
    if (engine::GameObject* overlay = _lockupBackground.Get())
        overlay->SetActive(!(unlocked && free));
}

// Must be called with the asset controller present, as it is used here without a check;
// SetupUpgradeItemUI has already returned if it is missing.
void UIPrototypeLabUpgradeItem::ShowTopLevel(int maxDescTextID, const std::string& currentStat, int level,
                                             int maxLevel) {
    const HoplinGameDataAsset& texts = AssetController::Instance()->HoplinGameDataAsset;
    if (engine::ui::Button* button = _purchaseButton.Get())
        button->SetInteractable(false);
    if (UpgradeCurrenciesUI* first = _firstCurrencyCostTextList.Get())
        first->Hide();
    if (engine::GameObject* group = _secondaryCostGroup.Get())
        group->SetActive(false);
    if (engine::GameObject* group = _upgradeTimeGroup.Get())
        group->SetActive(false);
    // The same size is given for both ends of the range, so automatic sizing has no room to change
    // it.
    if (engine::ui::Text* cost = _currencyUpgradeCostText.Get()) {
        cost->SetFontSizeRange(_maxTextSizeCharacters, _maxTextSizeCharacters);
        cost->SetFontSize(_maxTextSizeCharacters);
    }
    SetLabel(_currencyUpgradeCostText.Get(), "<color=green>" + texts.GetText(kMaxLevelTextId) + "</color>");
    // With no next level to show, the current stat fills the ###new### placeholder of the
    // top-level description.
    SetLabel(_itemDescriptionText.Get(),
             StringExtension::ReplaceAll(texts.GetText(maxDescTextID), "###new###", currentStat));
    SetLabel(_itemLevelText.Get(),
             texts.GetText(kLevelTextId) + " " + std::to_string(level) + " / " + std::to_string(maxLevel));
}

void UIPrototypeLabUpgradeItem::DecorateForHeading(int heading) {
    const AssetController* assets = AssetController::Instance();
    // Takes the first sprite of a list, or nothing without the asset controller; callers then
    // leave the image as it is.
    const auto sprite = [assets](SpriteList list) {
        return assets ? assets->SpriteAsset.GetSprite(list, 0) : std::nullopt;
    };
    const bool collector = heading == static_cast<int>(Heading::Collector);
    const bool helper = heading == static_cast<int>(Heading::Helper);
    const auto border =
        sprite(collector || helper ? SpriteList::BronzeBorderSprite : SpriteList::SilverBorderSprite);
    if (engine::ui::Image* frame = _itemBorderImage.Get(); frame && border)
        frame->SetSprite(*border);
    engine::ui::Image* badge = _subIconImage.Get();
    if (!badge)
        return;
    // Rows outside the Collector and Helper headings have no badge. For them the lookup below
    // still falls to the Helper icon, and the second half of its condition keeps that icon from
    // being applied.
    badge->gameObject().SetActive(collector || helper);
    if (const auto icon = sprite(collector ? SpriteList::CollectorUIIcon : SpriteList::HelperUIIcon);
        icon && (collector || helper))
        badge->SetSprite(*icon);
}

// Not a plain query: it redraws the price and the button's face on the way to its answer.
// NotifyCanAffordUpgrade is the check that leaves the row untouched.
bool UIPrototypeLabUpgradeItem::CanAffordUpgrade(const std::vector<Currency>& requiredCurrency) {
    // Hidden first because an empty price list writes nothing into this field, and an earlier
    // price would otherwise remain.
    if (UpgradeCurrenciesUI* first = _firstCurrencyCostTextList.Get())
        first->Hide();
    const bool affordable = UpdateCurrencyUIText(requiredCurrency);
    if (engine::ui::Button* button = _purchaseButton.Get()) {
        if (engine::ui::Graphic* face = button->TargetGraphic())
            face->SetColor(affordable ? _affordUpgradeButtonColour : _canNotAffordUpgradeButtonColour);
    }
    return affordable;
}

// The first currency's colour is judged on that entry alone, while the result covers the whole
// list. With a price of 100 and 5 against balances of 100 and 0, the first amount shows as
// affordable, yet the method returns false. An empty list is free and returns true even without a
// wallet.
bool UIPrototypeLabUpgradeItem::UpdateCurrencyUIText(const std::vector<Currency>& requiredCurrency) {
    const CurrencyController* wallet = CurrencyController::Instance();
    const AssetController* assets = AssetController::Instance();
    if (!requiredCurrency.empty()) {
        const bool covered = wallet && wallet->CanAfford(requiredCurrency.front());
        if (UpgradeCurrenciesUI* first = _firstCurrencyCostTextList.Get())
            first->SetCurrencyUI(requiredCurrency.front(), GetTextColor(covered));
    }
    if (engine::GameObject* group = _secondaryCostGroup.Get())
        group->SetActive(requiredCurrency.size() > 1);
    if (engine::ui::Text* secondary = _secondaryCurrencyText.Get())
        secondary->SetText(UpgradeCostTexts::SecondaryCostText(requiredCurrency, wallet,
                                                               assets ? &assets->GameCurrencyAsset : nullptr,
                                                               _canNotAffordUpgradeTextColour));
    return requiredCurrency.empty() || (wallet && wallet->CanAfford(requiredCurrency));
}

// The caller's levels serve just for the cap; the price comes from the saved level of this row's
// kind. A missing wallet or next row gives false.
bool UIPrototypeLabUpgradeItem::NotifyCanAffordUpgrade(int currentLevel, int maxLevel) const {
    const CurrencyController* wallet = CurrencyController::Instance();
    const PrototypeLabUpgradeData* next =
        UpgradeLevelLookup::NextRow(_upgradeType, UpgradeLevelLookup::Saved(_upgradeType));
    return currentLevel < maxLevel && next && wallet && wallet->CanAfford(next->CurrencyData);
}

engine::Color UIPrototypeLabUpgradeItem::GetTextColor(bool affordable) const {
    return affordable ? _affordUpgradeTextColour : _canNotAffordUpgradeTextColour;
}

bool UIPrototypeLabUpgradeItem::PurchaseClickable() const {
    const engine::ui::Button* button = _purchaseButton.Get();
    return button && button->Interactable();
}

bool UIPrototypeLabUpgradeItem::Locked() const {
    const engine::GameObject* overlay = _lockupBackground.Get();
    return overlay && overlay->ActiveSelf();
}

void UIPrototypeLabUpgradeItem::PurchaseUpgrade() {
    WorldData* world = SaveGameController::SavedWorld();
    CurrencyController* wallet = CurrencyController::Instance();
    if (!world || !wallet)
        return;
    // A finished job is collected first, so that its place is free before the new one is saved; a
    // running job ends the attempt before anything is spent.
    const PrototypeLabJob::State state = PrototypeLabJob::StateOf(world->GetPrototypeLabUpgradeData());
    if (state == PrototypeLabJob::State::Running)
        return;
    if (state == PrototypeLabJob::State::Done) {
        if (PrototypeLabView* lab = RequireInstance<PrototypeLabView>("collecting the finished lab job"))
            lab->CollectUpgrade();
    }
    // Read after the collection above, which may have changed the saved level; an earlier reading
    // could price the wrong level.
    const auto level = UpgradeLevelLookup::Saved(_upgradeType);
    const PrototypeLabUpgradeData* next = UpgradeLevelLookup::NextRow(_upgradeType, level);
    // The checks are repeated at the moment of buying, before the first subtraction, so a refusal
    // here costs the player nothing.
    if (!next || !UpgradeLevelLookup::ConditionMet(_upgradeType) || !CanAffordUpgrade(next->CurrencyData))
        return;
    // Copies: the wallet's change may rebuild what the row points into.
    const std::vector<Currency> cost = next->CurrencyData;
    const float duration = next->UpgradeTime;
    for (const Currency& entry : cost)
        wallet->SubtractPlayerCurrency(entry.CurrencyType, entry.Value);
    // The job is saved with the level it leads to, not the current one, and the view is told to
    // update after that so it reads the new job.
    world->SavePrototypeLabUpgradeData(_upgradeType, UpgradeLevelLookup::Next(level), duration);
    if (PrototypeLabView* lab = RequireInstance<PrototypeLabView>("the lab's new job"))
        lab->UpdateData();
    if (FirebaseController* analytics =
            RequireInstance<FirebaseController>("the lab upgrade's analytics event"))
        analytics->LogPlayerUpgrade(_upgradeType, static_cast<int>(UpgradeLevelLookup::Next(level)));
    if (AudioController* audio = RequireInstance<AudioController>("the lab upgrade's sound"))
        audio->PlaySoundEffect(AudioTypes::SoundEffectType::UpgradeButton);
    if (UIController* panels = RequireInstance<UIController>("closing the lab panel after an upgrade"))
        panels->UIHide();
}
