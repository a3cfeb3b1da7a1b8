/*
 * Takes a shop purchase from the price check through payment to the grants. OnPurchase turns away
 * real-money entries and emptied boxes, settles the price, subtracts it and hands over to
 * OnPurchaseSuccess, which takes no payment itself. That method locks the shop, passes each
 * received entry to grantItem, records and saves the purchase, and starts the delayed unlock. A
 * nested shop item sends grantItem back into OnPurchaseSuccess, so one purchase can run that
 * sequence more than once. Wallet, inventory and purchase record are shared through the other
 * controllers and the save data.
 */
#include "economy/Shop/IAPController.h"

#include <cmath>

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "economy/CurrencyController.h"
#include "economy/Equipment/EquipmentAsset.h"
#include "economy/Equipment/EquipmentWardrobe.h"
#include "economy/Equipment/Equipping.h"
#include "economy/LootBoxes/LootBoxAsset.h"
#include "economy/Missions/MissionController.h"
#include "economy/Shop/DynamicCurrencyAmount.h"
#include "economy/Shop/InAppPurchaseAsset.h"
#include "economy/Shop/ShopAnalytics.h"
#include "economy/Shop/ShopPurchases.h"
#include "economy/Shop/ShopStatusFields.h"
#include "economy/Shop/ShopTables.h"
#include "engine/core/MethodTable.h"
#include "engine/util/Random.h"
#include "foundation/assets/AssetController.h"
#include "foundation/audio/AudioController.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"
#include "services/RemoteConfigController.h"
#include "ui/LootBox/UILootBox.h"
#include "ui/Shop/UIPremiumShop.h"
#include "ui/UIController.h"
#include "ui/UICustomInfo.h"

HOPLIN_REGISTER_COMPONENT(IAPController);

namespace {

using ReceiveItemType = InAppPurchaseReceiveItem::ReceiveItemType;
using CloudSaveType = RemoteConfigController::CloudSaveType;

constexpr int kShopTitleTextId = 357;
constexpr int kPurchasedTextId = 358;
constexpr int kNotEnoughTextId = 359;

// One real-money entry anywhere in the price is enough; an empty price counts as in-game.
bool IsRealMoney(const std::vector<Currency>& price) {
    for (const Currency& entry : price) {
        if (entry.CurrencyType == CurrencyTypes::CurrencyType::RealMoney)
            return true;
    }
    return false;
}

// The whole-number part of a balance; 0 without an entry.
int WholeBalance(CurrencyTypes::CurrencyType currency) {
    const SaveGameController* save = SaveGameController::Instance();
    if (!save)
        return 0;
    for (const Currency& entry : save->SaveGameData().CurrencySaveData) {
        // Truncation drops the fraction, so a saved 2.9 counts as 2. The first entry of the
        // currency decides.
        if (entry.CurrencyType == currency)
            return static_cast<int>(std::trunc(entry.Value));
    }
    return 0;
}

std::string TextOf(int textId) {
    const AssetController* assets = AssetController::Instance();
    return assets ? assets->HoplinGameDataAsset.GetText(textId) : std::string();
}

// The caller picks only the content text; title and subtitle come from the shop and the entry.
// Without a panel the notice is skipped and the purchase carries on.
void ShowNotice(const InAppPurchaseData& entry, int contentTextId) {
    UIController* panels = RequireInstance<UIController>("the shop's notice");
    UICustomInfo* info = panels ? panels->GetUICustomInfo() : nullptr;
    if (!info)
        return;
    UICustomInfoStyle style;
    style.SubTitleBorder = true;
    style.VideoBorder = false;
    style.ContentBorder = false;
    info->SetupDetail(TextOf(kShopTitleTextId), TextOf(entry.ShopItemNameID), TextOf(contentTextId), 0,
                      UICustomInfo::ConfirmButtonType::OK, nullptr, style);
    info->Display(true);
}

// Does nothing when no shop panel is found, so grants also work without one.
void LockShop(bool locked) {
    if (UIPremiumShop* shop = UIPremiumShop::Find())
        shop->LockShopInput(locked);
}

// Looks at the first received entry only; a box further back gives null. The result points into
// the loot-box table, so use it before that table can change.
const LootBoxData* BoxOfFirstReceive(const InAppPurchaseData& entry) {
    if (entry.ItemReceiveItem.empty() ||
        entry.ItemReceiveItem.front().ReceiveType != ReceiveItemType::LootBox)
        return nullptr;
    const LootBoxAsset* boxes = ShopTables::LootBoxes();
    return boxes ? boxes->Find(entry.ItemReceiveItem.front().LootBoxType) : nullptr;
}

}  // namespace

void IAPController::Awake() {
    // An instance that fails the claim stops here, before it registers the status fields or
    // installs the wardrobe.
    if (!ClaimInstance())
        return;
    RegisterShopStatusFields();
    // The character's looks come from the equipment catalogue from now on.
    EquipmentWardrobe::Install();
}

// Falls back to the entry's own price unless the box names a key item, the balance is short and
// that key item has a price.
std::vector<Currency> IAPController::PriceToPay(const InAppPurchaseData& entry) {
    const LootBoxData* box = BoxOfFirstReceive(entry);
    if (!box || entry.CurrencySpend.empty() || box->UnlockKeyShopItem == ShopItemType::None)
        return entry.CurrencySpend;
    const Currency& first = entry.CurrencySpend.front();
    // Both sides are compared in whole units. With a price of 3 and a balance of 2.9, 2 >= 3 fails
    // and the key item's first price entry is charged instead.
    if (WholeBalance(first.CurrencyType) >= static_cast<int>(std::trunc(first.Value)))
        return entry.CurrencySpend;
    const InAppPurchaseAsset* catalogue = ShopTables::Catalogue();
    const InAppPurchaseData* key = catalogue ? catalogue->Find(box->UnlockKeyShopItem) : nullptr;
    if (!key || key->CurrencySpend.empty())
        return entry.CurrencySpend;
    return {key->CurrencySpend.front()};
}

// Entries that do not start with a loot box always pass. For a box, a missing table or save
// answers true, so the purchase stops before payment instead of failing at the draw.
bool IAPController::SellsNothing(const InAppPurchaseData& entry) {
    if (entry.ItemReceiveItem.empty() ||
        entry.ItemReceiveItem.front().ReceiveType != ReceiveItemType::LootBox)
        return false;
    const LootBoxAsset* boxes = ShopTables::LootBoxes();
    const EquipmentAsset* catalogue = ShopTables::Equipment();
    const SaveGameController* save = SaveGameController::Instance();
    if (!boxes || !catalogue || !save)
        return true;
    return boxes->HaveObtainAllItemOptimized(entry.ItemReceiveItem.front().LootBoxType, *catalogue,
                                             save->SaveGameData().InventoryData.InventoryEquipment);
}

void IAPController::OnPurchase(ShopItemType item) {
    const InAppPurchaseAsset* catalogue = ShopTables::Catalogue();
    const InAppPurchaseData* entry = catalogue ? catalogue->Find(item) : nullptr;
    if (!entry)
        return;
    if (IsRealMoney(entry->CurrencySpend)) {
        Debug::Log("[Shop] " + std::string(engine::EnumName(item)) +
                   " is sold for real money; it is not bought here");
        return;
    }
    // Must come before the payment: DrawItem finds an emptied box only once the price has already
    // been subtracted.
    if (SellsNothing(*entry)) {
        Debug::LogWarning("[Shop] " + std::string(engine::EnumName(item)) +
                          " has nothing left to give; nothing is taken");
        LockShop(false);
        return;
    }
    // Worked out once, so the affordability check, the subtraction and the analytics all use the
    // same price even though the payment changes the balance.
    const std::vector<Currency> price = PriceToPay(*entry);
    CurrencyController* wallet = RequireInstance<CurrencyController>("paying for a shop item");
    if (!wallet || !wallet->CanAfford(price)) {
        OnPurchaseFailed(item);
        return;
    }
    wallet->SubtractPlayerCurrency(price);
    // Only the first price entry is logged; an empty price has no front to read.
    if (!price.empty())
        ShopAnalytics::LogSpendVirtualCurrency(item, price.front());
    OnPurchaseSuccess(item, true);
}

// The lock is released even for an item the catalogue does not know; only the notice needs the
// entry.
void IAPController::OnPurchaseFailed(ShopItemType item) {
    const InAppPurchaseAsset* catalogue = ShopTables::Catalogue();
    if (const InAppPurchaseData* entry = catalogue ? catalogue->Find(item) : nullptr)
        ShowNotice(*entry, kNotEnoughTextId);
    LockShop(false);
}

// Callers must have settled payment already. isPurchased only decides whether the purchase is
// logged: grantItem passes false for nested items, which are still granted, recorded and saved.
void IAPController::OnPurchaseSuccess(ShopItemType item, bool isPurchased) {
    const InAppPurchaseAsset* catalogue = ShopTables::Catalogue();
    const InAppPurchaseData* found = catalogue ? catalogue->Find(item) : nullptr;
    if (!found)
        return;
    // The grants may replace tables; work from a copy of the entry.
    const InAppPurchaseData entry = *found;
    LockShop(true);
    bool drawsBox = false;
    // Known before the first grant because UIHide has to run before DrawItem opens the loot-box
    // panel.
    for (const InAppPurchaseReceiveItem& receive : entry.ItemReceiveItem)
        drawsBox |= receive.ReceiveType == ReceiveItemType::LootBox;
    if (drawsBox) {
        if (UIController* panels = RequireInstance<UIController>("closing what covers the shop"))
            panels->UIHide();
    }
    for (const InAppPurchaseReceiveItem& receive : entry.ItemReceiveItem)
        grantItem(receive);
    // A purchase that draws a box gets neither sound nor notice from here; the loot-box panel
    // presents the result.
    if (!drawsBox) {
        if (AudioController* audio = RequireInstance<AudioController>("the purchase sound"))
            audio->PlaySoundEffect(AudioTypes::SoundEffectType::OnBuyIAP, true);
        ShowNotice(entry, kPurchasedTextId);
    }
    // Recording and saving follow the grants, so the save is requested with both the granted items
    // and the purchase record in place.
    if (SaveGameController* save = RequireInstance<SaveGameController>("recording the purchase")) {
        ShopPurchases::Record(save->SaveGameData().PurchaseItemData, item);
        save->SaveGame(false);
        if (isPurchased) {
            ShopAnalytics::LogBoughtIAP(item, save->SaveGameData().WorldData.ProgressionRoom,
                                        catalogue->IsRealMoneyProduct(item));
        }
    }
    RemoteConfigController::RequestSaveCloudIfPresent(CloudSaveType::PurchasedItem);
    RemoteConfigController::RequestSaveCloudIfPresent(CloudSaveType::Inventory);
    // The lock outlasts this call and is released by the routine 1.5 seconds later. A nested item
    // starts a routine of its own.
    StartRoutine(UnlockShop(kUnlockAfterGrantSeconds));
}

// Each entry is granted on its own: if the controller it needs is missing, that entry is skipped
// and the remaining ones still go through. Unlisted kinds grant nothing.
void IAPController::grantItem(const InAppPurchaseReceiveItem& receive) {
    switch (receive.ReceiveType) {
        case ReceiveItemType::Currency:
            if (CurrencyController* wallet = RequireInstance<CurrencyController>("a shop item's currency"))
                wallet->AddPlayerCurrency(receive.ReceiveCurrency);
            return;
        case ReceiveItemType::ShopDynamic:
            if (CurrencyController* wallet =
                    RequireInstance<CurrencyController>("a shop item's currency pack")) {
                // The amount is computed at grant time, so it follows the progress the player has
                // now.
                wallet->AddPlayerCurrency(
                    receive.ReceiveDynamicCurrencyType,
                    GetDynamicCurrency(receive.ReceiveDynamicCurrencyType, receive.ReceiveValue));
            }
            return;
        case ReceiveItemType::LootBox:
            DrawItem(receive.LootBoxType);
            return;
        case ReceiveItemType::Buff:
            if (PlayerController* player = RequireInstance<PlayerController>("a shop item's buff"))
                player->AddBuff(receive.BuffID);
            return;
        case ReceiveItemType::Shop:
            OnPurchaseSuccess(receive.ShopItemType, false);
            return;
        case ReceiveItemType::Equipment:
            Equipping::AddToInventory(receive.EquipmentID);
            // This one piece is put on at once; other equipment only goes into the inventory.
            if (receive.EquipmentID == EquipmentTypes::EquipmentID::ID1)
                Equipping::EquipEquipment(receive.EquipmentID);
            return;
        default:
            return;
    }
}

// Progress is the number of completed missions in the save plus the progression room. A missing
// catalogue, asset controller or save gives 0.
float IAPController::GetDynamicCurrency(CurrencyTypes::CurrencyType currency, float multiplier) const {
    const InAppPurchaseAsset* catalogue = ShopTables::Catalogue();
    const AssetController* assets = AssetController::Instance();
    const WorldData* world = SaveGameController::SavedWorld();
    if (!catalogue || !assets || !world)
        return 0.0f;
    return DynamicCurrencyAmount(
        catalogue->ShopDynamicCurrencyList, assets->AdPopUpRewardAsset.AdRewardConditionList,
        static_cast<int>(world->CompletedMissionList.size()), world->ProgressionRoom, currency, multiplier);
}

bool IAPController::DrawItem(LootBoxTypes::LootBoxType box) {
    const LootBoxAsset* boxes = ShopTables::LootBoxes();
    const EquipmentAsset* catalogue = ShopTables::Equipment();
    SaveGameController* save = RequireInstance<SaveGameController>("a loot-box draw");
    if (!boxes || !catalogue || !save)
        return false;
    // The draw gets the inventory as it stands at this moment, with the random source handed in as
    // a callback.
    const std::optional<LootBoxItemData> drawn =
        boxes->DrawItem(box, *catalogue, save->SaveGameData().InventoryData.InventoryEquipment,
                        [] { return engine::Random::Value(); });
    if (!drawn) {
        Debug::LogWarning("[Shop] Loot box " + std::string(engine::EnumName(box)) +
                          " has nothing left to draw");
        return false;
    }
    // Reached only after a successful draw, so an empty box never advances the loot-box mission.
    if (MissionController* missions = RequireInstance<MissionController>("the loot-box mission"))
        missions->CheckAndAddCondition(box);
    Equipping::AddToInventory(drawn->EquipmentID);
    // The piece is already in the inventory here, so a missing panel costs the player only the
    // presentation.
    if (UILootBox* panel = UILootBox::Find())
        panel->ShowLootBox(box, drawn->EquipmentID);
    return true;
}

engine::Routine IAPController::UnlockShop(float delay) {
    co_await engine::WaitForSeconds{delay};
    // The panel is looked up after the wait, since it may have come or gone meanwhile. The lists
    // are refreshed before input returns, so the player does not tap on outdated entries.
    if (UIPremiumShop* shop = UIPremiumShop::Find()) {
        shop->UpdateShopItem();
        shop->LockShopInput(false);
    }
}
