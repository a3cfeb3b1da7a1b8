/*
 * Runs the two-tab shop panel: it opens and closes it, switches tabs, refreshes the groups and
 * scrolls to a requested item. Tab changes go through ShowTab(), which refreshes the chosen groups
 * before rebuilding the layout. Withdrawing or restoring an item goes to the groups first and
 * leads to UpdateShopItem() only if one of them changed. That refresh can be asked for again while
 * it is running, so two flags turn nested calls into another round of the loop.
 */
#include "ui/Shop/UIPremiumShop.h"

#include <cmath>

#include "devtools/logging/RequireInstance.h"
#include "economy/Shop/InAppPurchaseAsset.h"
#include "economy/Shop/ShopTables.h"
#include "engine/core/MethodTable.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "foundation/audio/AudioController.h"
#include "player/PlayerController.h"
#include "ui/UIAnimator.h"
#include "ui/UIController.h"
#include "ui/UIPanelText.h"

HOPLIN_REGISTER_COMPONENT(UIPremiumShop);

HOPLIN_METHODS(UIPremiumShop) {
    m.Add("ShowDiamondShop", &UIPremiumShop::ShowDiamondShop);
    m.Add("ShowPremiumShop", &UIPremiumShop::ShowPremiumShop);
    m.Add("UpdateShopItem", &UIPremiumShop::UpdateShopItem);
    m.Add("ScrollToSpeedyBootsSection", &UIPremiumShop::ScrollToSpeedyBootsSection);
    m.Add("ScrollToTerminatorSection", &UIPremiumShop::ScrollToTerminatorSection);
}

namespace {

void SetActive(engine::GameObject* object, bool active) {
    if (object)
        object->SetActive(active);
}

}  // namespace

UIPremiumShop* UIPremiumShop::Find() {
    const UIController* panels = UIController::Instance();
    // The cast also gives null when the panel registered under this type is of another class.
    return panels ? dynamic_cast<UIPremiumShop*>(panels->Panel(UITypes::UIType::PremiumShop)) : nullptr;
}

void UIPremiumShop::Start() {
    UIPanelText::ReplaceClickListener(_diamondShopButton.Get(), [this] {
        // The lock is tested in the click handlers and not in ShowTab(), so Display() and
        // ScrollTo() can select a tab regardless of it.
        if (!_isLock)
            ShowDiamondShop();
    });
    UIPanelText::ReplaceClickListener(_premiumShopButton.Get(), [this] {
        if (!_isLock)
            ShowPremiumShop();
    });
}

void UIPremiumShop::Display(bool displayUIBackground) {
    BringBackground(displayUIBackground);
    if (UIAnimator* animator = Animator())
        animator->DisplayAnimation();
    PushSelf();
    // Each opening starts unlocked, whatever state the last one left behind.
    LockShopInput(false);
    ShowDiamondShop();
    // ShowDiamondShop() refreshes only its own groups, so the other tab is brought up to date
    // here.
    RefreshTab(_premiumShopItems);
    if (AudioController* audio = RequireInstance<AudioController>("the shop's music"))
        audio->SwitchAndPlay(AudioTypes::BGMType::Shop);
}

void UIPremiumShop::Hide(bool hideUIBackground) {
    // While locked the call has no effect at all: the panel stays open and the music keeps
    // playing.
    if (_isLock)
        return;
    UIPanel::Hide(hideUIBackground);
    AudioController* audio = AudioController::Instance();
    if (!audio)
        return;
    const PlayerController* player = PlayerController::Instance();
    // The shop replaced the running music, so closing it has to choose again: the disco track
    // while that buff is active, otherwise the main theme. Without a player the main theme is
    // used.
    const bool disco = player && player->BuffIsActive(BuffTypes::BuffType::DiscoParty);
    audio->SwitchAndPlay(disco ? AudioTypes::BGMType::Disco : AudioTypes::BGMType::MainTheme);
}

void UIPremiumShop::LockShopInput(bool lockShop) {
    _isLock = lockShop;
    SetActive(_lockImage.Get(), lockShop);
    for (engine::ui::Button* tab : {_diamondShopButton.Get(), _premiumShopButton.Get()}) {
        if (tab)
            tab->SetInteractable(!lockShop);
    }
}

void UIPremiumShop::ShowTab(bool diamond) {
    _showsDiamondTab = diamond;
    SetActive(_diamondShopRoot.Get(), diamond);
    SetActive(_premiumShopRoot.Get(), !diamond);
    for (auto [button, selected] :
         {std::pair{_diamondShopButton.Get(), diamond}, {_premiumShopButton.Get(), !diamond}}) {
        if (!button)
            continue;
        if (auto* face = button->gameObject().GetComponent<engine::ui::Image>())
            face->SetSprite(selected ? _selectedSprite : _normalSprite);
    }
    engine::ui::RectTransform* container =
        diamond ? _diamondItemContainer.Get() : _premiumItemContainer.Get();
    // Returns the column to its top by setting y to 0 and leaves x alone. ScrollTo() depends on
    // this coming before it sets its own offset.
    if (container)
        container->SetAnchoredPosition({container->AnchoredPosition().x, 0.0f});
    // Refreshing comes before the rebuild, because it decides which groups are active and so what
    // the layout has to place.
    RefreshTab(diamond ? _diamondShopItems : _premiumShopItems);
    RebuildLayout();
}

void UIPremiumShop::ShowDiamondShop() {
    ShowTab(true);
}

void UIPremiumShop::ShowPremiumShop() {
    ShowTab(false);
}

void UIPremiumShop::RefreshTab(const Groups& groups) {
    for (const engine::Ref<ShopItemGroupView>& ref : groups) {
        // The group is refreshed even while its object is inactive; otherwise a section hidden for
        // being empty could never come back.
        if (ShopItemGroupView* group = ref.Get())
            group->gameObject().SetActive(group->UpdateItemGroup() > 0);
    }
}

void UIPremiumShop::RebuildLayout() {
    for (engine::ui::RectTransform* container : {_diamondItemContainer.Get(), _premiumItemContainer.Get()}) {
        if (container)
            engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
    }
}

void UIPremiumShop::UpdateShopItem() {
    // A nested call, such as DisableItem() reached while an entry is loading, only leaves a
    // request. Running it directly would start a second pass over the groups inside the first.
    if (refreshing_) {
        refreshAgain_ = true;
        return;
    }
    refreshing_ = true;
    // A withdrawn or restored key item can change other entries: refresh until nothing changes,
    // a few rounds at most (each round can only withdraw or restore each entry once).
    for (int round = 0; round < 4; ++round) {
        // Cleared before the tabs are refreshed, so that it is true afterwards only if this round
        // caused a request. A quiet first round ends the loop after one pass.
        refreshAgain_ = false;
        RefreshTab(_diamondShopItems);
        RefreshTab(_premiumShopItems);
        if (!refreshAgain_)
            break;
    }
    refreshing_ = false;
    // Done once after the last round, since earlier rounds may still change which entries are
    // visible.
    RebuildLayout();
}

void UIPremiumShop::DisableItem(ShopItemType item) {
    bool changed = false;
    for (const Groups* groups : {&_diamondShopItems, &_premiumShopItems}) {
        // The group call stands on the right of |=, which does not short-circuit across groups, so
        // every group is asked even after one has reported a change.
        for (const engine::Ref<ShopItemGroupView>& group : *groups)
            changed |= group && group->DisableItem(item);
    }
    if (changed)
        UpdateShopItem();
}

void UIPremiumShop::EnableItem(ShopItemType item) {
    bool changed = false;
    for (const Groups* groups : {&_diamondShopItems, &_premiumShopItems}) {
        for (const engine::Ref<ShopItemGroupView>& group : *groups)
            changed |= group && group->EnableItem(item);
    }
    if (changed)
        UpdateShopItem();
}

UIPremiumShopItem* UIPremiumShop::ListedEntry(ShopItemType item) const {
    for (const Groups* groups : {&_diamondShopItems, &_premiumShopItems}) {
        for (const engine::Ref<ShopItemGroupView>& group : *groups) {
            if (!group)
                continue;
            for (const engine::Ref<UIPremiumShopItem>& entry : group->ShopItems()) {
                // Reads the entry's present state without loading it, so the answer is as recent
                // as the last refresh.
                if (entry && entry->GetShopItemType() == item && entry->IsActive() &&
                    !group->IsDisabled(*entry))
                    return entry.Get();
            }
        }
    }
    return nullptr;
}

bool UIPremiumShop::OpenThroughStack() {
    UIController* panels = RequireInstance<UIController>("opening the shop");
    if (!panels)
        return false;
    // A shop that is already active is not displayed again, which would reset it to the diamond
    // tab. Otherwise the stack may turn the request down, so the active panel is checked again
    // afterwards.
    if (panels->ActiveUI() != UITypes::UIType::PremiumShop)
        panels->DisplayUIPremiumShop();
    return panels->ActiveUI() == UITypes::UIType::PremiumShop;
}

bool UIPremiumShop::ScrollTo(const Groups& groups, engine::ui::RectTransform* container, bool diamond,
                             ShopItemType item) {
    const InAppPurchaseAsset* catalogue = ShopTables::Catalogue();
    const InAppPurchaseData* entry = catalogue ? catalogue->Find(item) : nullptr;
    // An item without a catalogue entry or a section heading has no place to scroll to, so the
    // shop is not opened for it.
    if (!entry || entry->ShopItemHeaderType == ShopItemHeaderType::None)
        return false;
    for (const engine::Ref<ShopItemGroupView>& group : groups) {
        // The heading from the catalogue picks the group. The first group with that heading
        // settles the result, and later ones are not searched.
        if (!group || group->GroupType() != entry->ShopItemHeaderType)
            continue;
        for (const engine::Ref<UIPremiumShopItem>& shown : group->ShopItems()) {
            if (!shown || shown->GetShopItemType() != item)
                continue;
            // Tested before opening, so a request for an unlisted item does not bring up the shop.
            if (!shown->IsActive() || group->IsDisabled(*shown))
                return false;
            // Only the panel stack opens the shop: its gates hold for a scroll request too.
            if (!OpenThroughStack())
                return false;
            // Has to come before the measuring below, because switching tabs resets the scroll and
            // rebuilds the layout that gives the entry its position.
            if (diamond != _showsDiamondTab)
                ShowTab(diamond);
            if (container) {
                // The entry's position is converted into the container's own space, where the
                // distance below the origin is negative. An entry at y = -640 moves the container
                // to y = 640.
                const engine::Vector3 local = container->gameObject().transform().InverseTransformPoint(
                    shown->gameObject().transform().Position());
                container->SetAnchoredPosition({container->AnchoredPosition().x, std::fabs(local.y)});
            }
            return true;
        }
        return false;
    }
    return false;
}

bool UIPremiumShop::ScrollToShopItem(ShopItemType item) {
    // Brings the active states and the layout up to date first, since ScrollTo() relies on both.
    UpdateShopItem();
    // The premium tab is tried only when the diamond tab returns false, so an item listed on both
    // opens on the diamond tab.
    return ScrollTo(_diamondShopItems, _diamondItemContainer.Get(), true, item) ||
           ScrollTo(_premiumShopItems, _premiumItemContainer.Get(), false, item);
}

void UIPremiumShop::ScrollToSpeedyBootsSection() {
    ScrollToShopItem(ShopItemType::SpeedyBoots);
}

void UIPremiumShop::ScrollToTerminatorSection() {
    OpenThroughStack();
}
