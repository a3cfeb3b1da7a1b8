/*
 * Builds one shop entry and runs its purchase. LoadItem finds the entry in the catalogue, decides
 * whether it is listed and writes its texts; an entry that grants a single loot box first passes
 * through LoadLootBox, which picks the price text, the free-claim countdown and the button
 * listeners. A tap enters OnClickPurchase, which goes on to ConfirmPurchase or, for a free loot
 * box, ClaimAfterAd, and both finish in IAPController. _isRealMoneyProduct and
 * _lootBoxCountDownTimer carry the result of the last load to the click and to Update, so LoadItem
 * has to run first.
 */
#include "ui/Shop/UIPremiumShopItem.h"

#include <algorithm>
#include <cmath>

#include "devtools/logging/RequireInstance.h"
#include "economy/Equipment/EquipmentAsset.h"
#include "economy/LootBoxes/LootBoxAsset.h"
#include "economy/Shop/IAPController.h"
#include "economy/Shop/InAppPurchaseAsset.h"
#include "economy/Shop/ShopAnalytics.h"
#include "economy/Shop/ShopTables.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/WallClock.h"
#include "foundation/assets/AssetController.h"
#include "foundation/audio/AudioController.h"
#include "foundation/extensions/FormatStringExtension.h"
#include "foundation/save/SaveGameController.h"
#include "ui/LootBox/UILootBox.h"
#include "ui/Shop/UIPremiumShop.h"
#include "ui/UIConfirm.h"
#include "ui/UIController.h"
#include "ui/UICustomInfo.h"
#include "ui/UIPanelText.h"

HOPLIN_REGISTER_COMPONENT(UIPremiumShopItem);

HOPLIN_METHODS(UIPremiumShopItem) {
    // The string is the name the method is registered under, so renaming the method means checking
    // whatever refers to it by that text.
    m.Add("PurchaseSuccess", &UIPremiumShopItem::PurchaseSuccess);
}

namespace {

using ReceiveItemType = InAppPurchaseReceiveItem::ReceiveItemType;

// Text ids. They are resolved through UIPanelText::TextOf, except the two for the ad, which are
// handed to UIConfirm::WatchAd as plain ids.
constexpr int kShopTitleTextId = 357;
constexpr int kWatchAdTitleTextId = 472;
constexpr int kWatchAdContentTextId = 473;
constexpr int kGetKeysTextId = 486;
constexpr int kConfirmAskTextId = 503;
constexpr int kConfirmForTextId = 504;

// Points into the controller's own data rather than at a copy, so callers fetch it anew for each
// use and must expect null while no controller exists.
const SaveGameData* Save() {
    const SaveGameController* save = SaveGameController::Instance();
    return save ? &save->SaveGameData() : nullptr;
}

// Without save data nothing counts as owned. It takes one item and returns a bool so that
// VisibleByRules can pass it straight to the standard algorithms as their predicate.
bool Owns(InAppPurchaseTypes::ShopItemType item) {
    const SaveGameData* save = Save();
    if (!save)
        return false;
    const auto& owned = save->PurchaseItemData.PurchasedItems;
    return std::find(owned.begin(), owned.end(), item) != owned.end();
}

// Whole units only: the fraction is cut off, so a balance of 2.9 counts as 2 and cannot pay a
// price of 3. The first entry of the currency decides, and a currency missing from the save counts
// as 0.
int WholeBalance(CurrencyTypes::CurrencyType currency) {
    const SaveGameData* save = Save();
    if (!save)
        return 0;
    for (const Currency& entry : save->CurrencySaveData) {
        if (entry.CurrencyType == currency)
            return static_cast<int>(std::trunc(entry.Value));
    }
    return 0;
}

// The separator goes in only once some text exists, so a single price has none and an empty list
// gives an empty string.
std::string PriceText(const std::vector<Currency>& price, const char* separator) {
    std::string text;
    for (const Currency& entry : price) {
        if (!text.empty())
            text += separator;
        text += FormatStringExtension::FormatCurrencyToTextSprite(entry, false);
    }
    return text;
}

// Falls back to the enum's own name when the assets or the currency's row are missing, so the
// sprite tag built from it in LoadLootBox never has an empty name for lack of data.
std::string InlineSpriteOf(CurrencyTypes::CurrencyType currency) {
    const AssetController* assets = AssetController::Instance();
    const auto* data = assets ? assets->GameCurrencyAsset.GetCurrencyData(currency) : nullptr;
    return data ? data->CurrencyIconTextSprite : std::string(engine::EnumName(currency));
}

std::string CurrencyName(CurrencyTypes::CurrencyType currency) {
    const AssetController* assets = AssetController::Instance();
    const auto* data = assets ? assets->GameCurrencyAsset.GetCurrencyData(currency) : nullptr;
    return data ? data->CurrencyName : std::string(engine::EnumName(currency));
}

// An empty string means "leave this part as it is": the text or picture already in the slot stays,
// whether it came from the scene or from an earlier load.
void SetIfNotNull(const UIPremiumShopItem::ReceiveItemUIGameComponents& slot, const std::string& name,
                  const std::string& desc, const std::string& receive, const std::string& sprite) {
    if (!name.empty())
        UIPanelText::Write(slot.ItemNameText.Get(), name);
    if (!desc.empty())
        UIPanelText::Write(slot.ItemDescText.Get(), desc);
    if (!receive.empty())
        UIPanelText::Write(slot.ItemReceiveText.Get(), receive);
    if (engine::ui::Image* image = slot.ItemImage.Get(); image && !sprite.empty())
        image->SetSprite(sprite);
}

// Switches the whole game object, so anything else on that object appears and disappears with the
// component. A null component is skipped, which lets items leave out the loot box widgets.
void ShowObject(engine::Component* component, bool shown) {
    if (component)
        component->gameObject().SetActive(shown);
}

}  // namespace

engine::ui::RectTransform* UIPremiumShopItem::ItemRectTransform() const {
    return gameObject().GetComponent<engine::ui::RectTransform>();
}

// LoadItem runs again on later refreshes, so the listener is replaced rather than added; otherwise
// one tap could start several purchases.
void UIPremiumShopItem::Bind(engine::ui::Button* button, std::function<void()> action) {
    UIPanelText::ReplaceClickListener(button, std::move(action));
}

bool UIPremiumShopItem::VisibleByRules(const InAppPurchaseData& entry) const {
    if (!entry.EnableConditions)
        return true;
    // Owning any one of the listed items is enough to show the entry. With an empty list none_of
    // is true, so an entry that sets this flag but names no items stays hidden.
    if (entry.EnableWhenPurchase &&
        std::none_of(entry.ShowWhenPurchased.begin(), entry.ShowWhenPurchased.end(), Owns))
        return false;
    // Owning any one of these items hides the entry, even when the check above let it through. An
    // empty list hides nothing.
    if (entry.DisableWhenPurchase &&
        std::any_of(entry.HideWhenPurchased.begin(), entry.HideWhenPurchased.end(), Owns))
        return false;
    return true;
}

// Returns this item in every case, listed or not; callers learn the outcome from IsActive.
UIPremiumShopItem* UIPremiumShopItem::LoadItem() {
    Bind(_itemButton.Get(), [this] { OnClickPurchase(false); });
    Bind(_lootClaimIAPButton.Get(), [this] { OnClickPurchase(false); });
    // The loot box widgets start hidden on every load, so nothing from an earlier state remains;
    // LoadLootBox shows again those that apply now.
    ShowObject(_lootBoxTimerText.Get(), false);
    ShowObject(_lootClaimIAPButton.Get(), false);
    ShowObject(_lootBoxAdButton.Get(), false);
    ShowObject(_claimableNumberText.Get(), false);
    const InAppPurchaseAsset* catalogue = ShopTables::Catalogue();
    const InAppPurchaseData* entry = catalogue ? catalogue->Find(_shopItemType) : nullptr;
    const UIPremiumShop* shop = UIPremiumShop::Find();
    // The test for a null entry has to stay first, because the later terms dereference it. Once
    // _isActive is true the entry is known to exist, and the check below relies on that before it
    // reads the price.
    _isActive = entry && entry->Active && !(shop && shop->DisableShop()) &&
                !(entry->OneTimePurchase && Owns(_shopItemType)) && VisibleByRules(*entry);
    // An entry without a price cannot be sold; it is not listed rather than read past its end.
    if (!_isActive || entry->CurrencySpend.empty()) {
        _isActive = false;
        return this;
    }
    _shopItemHeader = entry->ShopItemHeaderType;
    // Prepared before the loot box branch because LoadLootBox receives it by reference and may
    // replace it. When no case there applies, this full price is what the texts show.
    std::string priceText = PriceText(entry->CurrencySpend, " ");
    _isRealMoneyProduct = entry->CurrencySpend.front().CurrencyType == CurrencyTypes::CurrencyType::RealMoney;
    // Only an entry whose sole content is a loot box takes this path. A bundle that holds a box
    // among other things is priced and bound like any ordinary entry.
    if (entry->ItemReceiveItem.size() == 1 &&
        entry->ItemReceiveItem.front().ReceiveType == ReceiveItemType::LootBox) {
        LoadLootBox(*entry, priceText);
        if (!_isActive)
            return this;
    }
    UIPanelText::Write(_itemNameText.Get(), UIPanelText::TextOf(entry->ShopItemNameID));
    UIPanelText::Write(_itemDescText.Get(), UIPanelText::TextOf(entry->ShopItemDescID));
    UIPanelText::Write(_lootAdditionalSpendText.Get(), priceText);
    UIPanelText::Write(_itemSpendText.Get(), priceText);
    ShowObject(_itemSpendText.Get(), true);
    if (engine::ui::Image* image = _itemImage.Get(); image && !entry->ShopItemSprite.empty())
        image->SetSprite(entry->ShopItemSprite);
    // Comes last and can still clear _isActive, when one of the contents turns out to be worth
    // nothing.
    ShowContents(*entry);
    return this;
}

// Expects what LoadItem has already checked: one receive entry and at least one price, since both
// lists are read with front(). Clearing _isActive here makes LoadItem stop before it writes any
// text.
void UIPremiumShopItem::LoadLootBox(const InAppPurchaseData& entry, std::string& priceText) {
    const LootBoxAsset* boxes = ShopTables::LootBoxes();
    const EquipmentAsset* equipment = ShopTables::Equipment();
    const SaveGameData* save = Save();
    const LootBoxTypes::LootBoxType boxType = entry.ItemReceiveItem.front().LootBoxType;
    const LootBoxData* box = boxes ? boxes->Find(boxType) : nullptr;
    if (!box || !equipment || !save) {
        _isActive = false;
        return;
    }
    // Drops the plain purchase listener set by LoadItem. The last branches of this method bind the
    // one that fits the box's state, and a box that is withdrawn before then gets none.
    Bind(_itemButton.Get(), nullptr);
    const std::int64_t now = engine::WallClock::UtcNowSeconds();
    const bool freeNow = boxes->CanShowAd(boxType, save->lootBoxFreeClaimData, now);
    if (box->EnableAd && _lootBoxAdButton && _lootBoxTimerText) {
        // The difference is taken before the cast, since a float holds present-day Unix seconds
        // only in steps of 128. With now at 1000 and the next claim at 1600 the countdown starts
        // at 600; a box that is free now gets 0, which keeps Update idle.
        _lootBoxCountDownTimer =
            freeNow ? 0.0f
                    : static_cast<float>(
                          boxes->GetNextAvailableUnixTime(boxType, save->lootBoxFreeClaimData, now) - now);
        ShowObject(_lootBoxTimerText.Get(), !freeNow);
        ShowObject(_lootBoxAdButton.Get(), freeNow);
    }
    const Currency& price = entry.CurrencySpend.front();
    const int required = static_cast<int>(std::trunc(price.Value));
    const int owned = WholeBalance(price.CurrencyType);
    UIPremiumShop* shop = UIPremiumShop::Find();
    // Once every piece is owned, the box leaves the shop and takes its key item with it, as those
    // keys would have nothing left to open here. Otherwise the key item is enabled again on each
    // load.
    if (boxes->HaveObtainAllItemOptimized(boxType, *equipment, save->InventoryData.InventoryEquipment)) {
        if (shop)
            shop->DisableItem(box->UnlockKeyShopItem);
        _isActive = false;
        return;
    }
    if (shop)
        shop->EnableItem(box->UnlockKeyShopItem);
    const InAppPurchaseAsset* catalogue = ShopTables::Catalogue();
    const InAppPurchaseData* key = catalogue ? catalogue->Find(box->UnlockKeyShopItem) : nullptr;
    bool getKeys = false;
    // Too few keys for one box. A key sold for real money turns the entry into a pointer to the
    // key item, while a key with any other price shows that price in place of the box's own. If
    // the key has no catalogue entry or no price, priceText keeps what LoadItem gave it.
    if (owned < required && key && !key->CurrencySpend.empty()) {
        const Currency& keyPrice = key->CurrencySpend.front();
        if (keyPrice.CurrencyType == CurrencyTypes::CurrencyType::RealMoney) {
            getKeys = true;
            priceText = UIPanelText::TextOf(kGetKeysTextId) +
                        " <sprite name=" + InlineSpriteOf(price.CurrencyType) + ">";
            // Copied so that the listener holds a plain value and not the box pointer. The panel
            // is looked up at the tap, because it may be gone by then.
            const ShopItemType keyItem = box->UnlockKeyShopItem;
            Bind(_lootClaimIAPButton.Get(), [keyItem] {
                if (UIPremiumShop* panel = UIPremiumShop::Find())
                    panel->ScrollToShopItem(keyItem);
            });
        } else {
            priceText = FormatStringExtension::FormatCurrencyToTextSprite(keyPrice, false);
        }
    } else if (owned >= required) {
        priceText = FormatStringExtension::FormatCurrencyToTextSprite(price, false);
        // Counts the boxes the balance pays for by whole division: 7 keys at 2 per box give "x3".
        // The guard avoids dividing by zero when the price truncates to 0, and shows "x0".
        UIPanelText::Write(_claimableNumberText.Get(),
                           "x" + std::to_string(required > 0 ? owned / required : 0));
        ShowObject(_claimableNumberText.Get(), true);
    }
    // Replaces the value LoadItem took from the price. OnClickPurchase stops on this flag, so a
    // box that sends the player to buy keys does not open the confirmation.
    _isRealMoneyProduct = getKeys;
    ShowObject(_lootBoxClaimButton.Get(), !getKeys);
    ShowObject(_lootClaimIAPButton.Get(), getKeys);
    Bind(_lootBoxAdButton.Get(), [this] { OnClickPurchase(true); });
    Bind(_lootBoxClaimButton.Get(), [this] { OnClickPurchase(false); });
    if (freeNow && box->EnableAd)
        Bind(_itemButton.Get(), [this] { OnClickPurchase(true); });
    else if (getKeys)
        Bind(_itemButton.Get(), [keyItem = box->UnlockKeyShopItem] {
            if (UIPremiumShop* panel = UIPremiumShop::Find())
                panel->ScrollToShopItem(keyItem);
        });
    else
        Bind(_itemButton.Get(), [this] { OnClickPurchase(false); });
}

// Turns one receive entry into display strings without touching the widgets. Strings left empty
// keep the slot's present content, and listed = false asks ShowContents to withdraw the whole
// entry.
UIPremiumShopItem::Shown UIPremiumShopItem::ContentsOf(const InAppPurchaseReceiveItem& receive) const {
    Shown shown;
    const AssetController* assets = AssetController::Instance();
    switch (receive.ReceiveType) {
        case ReceiveItemType::Currency:
            shown.name = CurrencyName(receive.ReceiveCurrency.CurrencyType);
            if (receive.ReceiveCurrency.Value > 0.0f)
                shown.receive =
                    FormatStringExtension::FormatToFourCharString(receive.ReceiveCurrency.Value, false);
            // A grant of 0 or less is not worth listing, so it takes the entry out of the shop.
            shown.listed = receive.ReceiveCurrency.Value > 0.0f;
            break;
        case ReceiveItemType::ShopDynamic: {
            const IAPController* shop = IAPController::Instance();
            // The amount is worked out by the controller at load time, so it can differ between
            // loads. Without a controller it is 0 and the entry is withdrawn.
            const float amount =
                shop ? shop->GetDynamicCurrency(receive.ReceiveDynamicCurrencyType, receive.ReceiveValue)
                     : 0.0f;
            shown.name = CurrencyName(receive.ReceiveDynamicCurrencyType);
            shown.receive = FormatStringExtension::FormatToFourCharString(amount, true);
            shown.listed = amount > 0.0f;
            break;
        }
        case ReceiveItemType::Buff:
            if (const BuffAsset::BuffData* buff =
                    assets ? assets->BuffAsset.GetBuff(receive.BuffID) : nullptr) {
                shown.name = UIPanelText::TextOf(buff->NameId);
                shown.desc = UIPanelText::TextOf(buff->DescId);
                shown.sprite = assets->SpriteAsset.GetSprite(buff->BuffSpriteType, 0).value_or(std::string());
                // Rounded up to whole minutes, so a duration of 90 gives 1.5 and shows as "2m",
                // and a short buff never reads "0m".
                shown.receive = std::to_string(static_cast<int>(std::ceil(buff->Duration / 60.0f))) + "m";
            }
            break;
        case ReceiveItemType::Shop: {
            const InAppPurchaseAsset* catalogue = ShopTables::Catalogue();
            if (const InAppPurchaseData* nested =
                    catalogue ? catalogue->Find(receive.ShopItemType) : nullptr) {
                shown.name = UIPanelText::TextOf(nested->ShopItemDescID);
                shown.desc = UIPanelText::TextOf(nested->ShopItemNameID);
                shown.sprite = nested->ShopItemSprite;
            }
            // Written even when the nested item is not found, so the count still shows. It is
            // rounded down: 3.7 reads "3".
            shown.receive = std::to_string(static_cast<int>(std::floor(receive.ReceiveValue)));
            break;
        }
        case ReceiveItemType::Equipment: {
            const EquipmentAsset* equipment = ShopTables::Equipment();
            if (const EquipmentData* item = equipment ? equipment->Find(receive.EquipmentID) : nullptr) {
                shown.name = UIPanelText::TextOf(item->NameID);
                shown.desc = UIPanelText::TextOf(item->DescID);
                // An item without pictures shows none rather than reading past the list.
                if (!item->EquipmentSprite.empty())
                    shown.sprite = item->EquipmentSprite.front();
            }
            shown.receive = std::to_string(static_cast<int>(std::floor(receive.ReceiveValue)));
            break;
        }
        // Loot boxes land here. The result is empty but still listed, so the entry stays in the
        // shop and its slot is left as it was.
        default:
            break;
    }
    return shown;
}

void UIPremiumShopItem::ShowContents(const InAppPurchaseData& entry) {
    // Runs to the end of the shorter list. With three grants and two slots, the third is neither
    // shown nor tested for being worth listing.
    for (std::size_t i = 0; i < entry.ItemReceiveItem.size() && i < _itemUIGameComponents.size(); ++i) {
        const Shown shown = ContentsOf(entry.ItemReceiveItem[i]);
        // One worthless grant withdraws the whole entry, not just its slot. Slots before it have
        // already been written by then.
        if (!shown.listed) {
            _isActive = false;
            return;
        }
        SetIfNotNull(_itemUIGameComponents[i], shown.name, shown.desc, shown.receive, shown.sprite);
    }
}

// Shared by every buy button and by the draw-again callback; watchAd selects the free claim and
// matters only for loot boxes. The entry is looked up again, so the click does not depend on a
// pointer kept from the last load.
void UIPremiumShopItem::OnClickPurchase(bool watchAd) {
    if (AudioController* audio = RequireInstance<AudioController>("the shop's purchase click"))
        audio->PlaySoundEffect(AudioTypes::SoundEffectType::ButtonClick, true);
    ShopAnalytics::LogSelectContent(_shopItemType);
    const InAppPurchaseAsset* catalogue = ShopTables::Catalogue();
    const InAppPurchaseData* entry = catalogue ? catalogue->Find(_shopItemType) : nullptr;
    if (!entry || entry->CurrencySpend.empty())
        return;
    // The flag is tested besides the price because LoadLootBox sets it for a box whose own price
    // is in keys.
    if (entry->CurrencySpend.front().CurrencyType == CurrencyTypes::CurrencyType::RealMoney ||
        _isRealMoneyProduct)
        return;
    // Done before either purchase path starts, so the opening panel already holds its callbacks
    // when the box is granted.
    if (entry->ShopItemHeaderType == ShopItemHeaderType::LootBox)
        OfferToDrawAgain(watchAd);
    if (entry->ShopItemHeaderType == ShopItemHeaderType::LootBox && watchAd) {
        ClaimAfterAd(*entry);
        return;
    }
    ConfirmPurchase(*entry);
}

void UIPremiumShopItem::OfferToDrawAgain(bool watchAd) {
    UILootBox* opening = UILootBox::Find();
    if (!opening)
        return;
    // The callbacks stay with another panel and may run after this item is gone. They therefore
    // hold a Ref and test it at each call instead of capturing this.
    const engine::Ref<UIPremiumShopItem> self(this);
    opening->SetDrawAgain(
        [self, watchAd] {
            const UIPremiumShopItem* item = self.Get();
            return item && item->CanDrawAgain(watchAd);
        },
        [self, watchAd] {
            if (UIPremiumShopItem* item = self.Get())
                item->OnClickPurchase(watchAd);
        });
}

// The shop withdraws a box whose pieces are all owned, and a free box waits out its cooldown.
bool UIPremiumShopItem::CanDrawAgain(bool watchAd) const {
    const InAppPurchaseAsset* catalogue = ShopTables::Catalogue();
    const InAppPurchaseData* entry = catalogue ? catalogue->Find(_shopItemType) : nullptr;
    const LootBoxAsset* boxes = ShopTables::LootBoxes();
    const EquipmentAsset* equipment = ShopTables::Equipment();
    const SaveGameController* save = SaveGameController::Instance();
    if (!entry || entry->ItemReceiveItem.empty() || !boxes || !equipment || !save)
        return false;
    const LootBoxTypes::LootBoxType box = entry->ItemReceiveItem.front().LootBoxType;
    const SaveGameData& data = save->SaveGameData();
    if (boxes->HaveObtainAllItem(box, *equipment, data.InventoryData.InventoryEquipment))
        return false;
    return !watchAd || boxes->CanShowAd(box, data.lootBoxFreeClaimData, engine::WallClock::UtcNowSeconds());
}

void UIPremiumShopItem::ClaimAfterAd(const InAppPurchaseData& entry) {
    UIController* panels = RequireInstance<UIController>("the free loot box");
    // The cast gives null when the panel registered for Confirm is of another type, and the claim
    // then ends without an ad.
    UIConfirm* confirm = panels ? dynamic_cast<UIConfirm*>(panels->Panel(UITypes::UIType::Confirm)) : nullptr;
    if (!confirm || entry.ItemReceiveItem.empty())
        return;
    // The callback runs after this method has returned, so it takes copies of what it needs and
    // refers neither to entry nor to this item. The price is used only for the analytics record;
    // nothing is deducted here.
    const ShopItemType item = _shopItemType;
    const LootBoxTypes::LootBoxType box = entry.ItemReceiveItem.front().LootBoxType;
    const Currency price = entry.CurrencySpend.front();
    // The ad stand-in rewards the watch: the claim is stamped and the box granted for free.
    confirm->WatchAd(
        kWatchAdTitleTextId, kWatchAdContentTextId,
        [item, box, price] {
            ShopAnalytics::LogRewardedAdBought(price.CurrencyType, static_cast<int>(std::trunc(price.Value)),
                                               0);
            const LootBoxAsset* boxes = ShopTables::LootBoxes();
            if (SaveGameController* save = RequireInstance<SaveGameController>("the free loot box's claim");
                save && boxes) {
                // The save is written only when ClaimFreeLootBox reports that it recorded the
                // claim.
                if (boxes->ClaimFreeLootBox(box, save->SaveGameData().lootBoxFreeClaimData,
                                            engine::WallClock::UtcNowSeconds()))
                    save->SaveGame(false);
            }
            if (IAPController* shop = RequireInstance<IAPController>("granting the free loot box"))
                shop->OnPurchaseSuccess(item, false);
        },
        false);
}

void UIPremiumShopItem::ConfirmPurchase(const InAppPurchaseData& entry) {
    // Takes the price from PriceToPay and not straight from CurrencySpend, so the dialog asks for
    // what the controller says is due. Several currencies are joined with commas.
    const std::string priceText = PriceText(IAPController::PriceToPay(entry), ", ");
    const std::string content = "<size=200%>" + UIPanelText::TextOf(kConfirmAskTextId) + " <br>" + priceText +
                                "<br> " + UIPanelText::TextOf(kConfirmForTextId) +
                                "<br><gradient=CheeseYellow> " + UIPanelText::TextOf(entry.ShopItemNameID) +
                                "</gradient>?</size>";
    UIController* panels = RequireInstance<UIController>("the purchase confirmation");
    UICustomInfo* info = panels ? panels->GetUICustomInfo() : nullptr;
    if (!info)
        return;
    UICustomInfoStyle style;
    style.VideoBorder = false;
    style.ContentBorder = false;
    const ShopItemType item = _shopItemType;
    info->SetupDetail(
        UIPanelText::TextOf(kShopTitleTextId), std::string(), content, 0,
        UICustomInfo::ConfirmButtonType::YesNo,
        [item] {
            // The dialog is hidden before the purchase starts, so that UIHide cannot act on a
            // panel the purchase may open.
            if (UIController* stack = RequireInstance<UIController>("closing the shop's confirmation"))
                stack->UIHide();
            if (IAPController* shop = RequireInstance<IAPController>("the purchase"))
                shop->OnPurchase(item);
        },
        style);
    info->Display(true);
}

// Refreshes the whole panel and not just this entry, because owning one item can show or hide
// others through their purchase conditions.
void UIPremiumShopItem::PurchaseSuccess() {
    if (UIPremiumShop* shop = UIPremiumShop::Find())
        shop->UpdateShopItem();
}

// Does nothing while the countdown is 0, which is the state of an item that was never given a wait
// or whose box is free.
void UIPremiumShopItem::Update() {
    engine::ui::Text* timer = _lootBoxTimerText.Get();
    if (_lootBoxCountDownTimer <= 0.0f || !timer)
        return;
    _lootBoxCountDownTimer -= engine::Time::DeltaTime();
    // Reloading asks the wall clock again: the box becomes claimable, or a new countdown starts if
    // the claim is not due yet. The return keeps the old time from being written over what
    // LoadItem just set.
    if (_lootBoxCountDownTimer < 0.0f) {
        _lootBoxCountDownTimer = 0.0f;
        LoadItem();
        return;
    }
    UIPanelText::Write(
        timer, "<sprite name=AdIcon>" + FormatStringExtension::FormatTimeInSeconds(_lootBoxCountDownTimer));
}
