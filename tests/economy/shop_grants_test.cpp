// Buying and granting shop items, and wearing equipment, over the built-in catalogues with a few
// rows of each test's own: prices (a loot box bought at its key's price), failures that take
// nothing, nested grants, equipment grants, the loadout's buffs going on and off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/CurrencyController.h"
#include "economy/Equipment/EquipmentAsset.h"
#include "economy/Equipment/Equipping.h"
#include "economy/LootBoxes/LootBoxAsset.h"
#include "economy/Shop/IAPController.h"
#include "economy/Shop/InAppPurchaseAsset.h"
#include "economy/Shop/ShopTables.h"
#include "engine/core/GameObject.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerConcerns.h"
#include "player/PlayerController.h"
#include "support/WorldFixture.h"

namespace {

using ID = EquipmentTypes::EquipmentID;
using Item = InAppPurchaseTypes::ShopItemType;
using Buff = BuffTypes::BuffType;
using CurrencyType = CurrencyTypes::CurrencyType;
using Receive = InAppPurchaseReceiveItem::ReceiveItemType;

// The character's buffs as calls, in order.
struct RecordingBuffs : PlayerConcerns::Buffs {
    // Only the call is noted and the player is left untouched, so a test can compare both which
    // buffs changed and in what order, as in "+EquipmentSpeedT1" followed by "-EquipmentSpeedT1".
    void AddBuff(PlayerController& /*player*/, BuffTypes::BuffType type) override {
        calls.push_back("+" + Name(type));
    }
    void RemoveBuff(PlayerController& /*player*/, BuffTypes::BuffType type) override {
        calls.push_back("-" + Name(type));
    }
    static std::string Name(BuffTypes::BuffType type) { return std::string(engine::EnumName(type)); }
    std::vector<std::string> calls;
};

Currency Amount(CurrencyType type, float value) {
    Currency currency;
    currency.CurrencyType = type;
    currency.Value = value;
    return currency;
}

// Builds just the controllers a purchase needs, without a scene: save, assets, wallet, shop and a
// player. Tests set balances and catalogue rows, call the shop or Equipping, and read the result
// back from the save data and the recorded buff calls.
class ShopGrants : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The installed concerns outlive a single test, so each test starts by clearing whatever
        // an earlier one may have left.
        PlayerConcerns::ResetAll();
        save_ = engine::GameObject::Create("SaveGameController")->AddComponent<SaveGameController>();
        engine::GameObject::Create("AssetController")->AddComponent<AssetController>();
        wallet_ = engine::GameObject::Create("CurrencyController")->AddComponent<CurrencyController>();
        shop_ = engine::GameObject::Create("IAPController")->AddComponent<IAPController>();
        engine::GameObject* player = engine::GameObject::Create("Player");
        // The object is inactive while its controller is attached and is switched on only when the
        // component is in place.
        player->SetActive(false);
        player->AddComponent<PlayerController>();
        player->SetActive(true);
        // The recorder goes in after the player is active, so nothing the activation does to buffs
        // ends up in calls.
        PlayerConcerns::InstallBuffs(&buffs_);
        // The helpers and tests dereference these tables directly; stopping here turns an absent
        // table into a readable failure instead of a crash.
        ASSERT_NE(ShopTables::Catalogue(), nullptr);
        ASSERT_NE(ShopTables::LootBoxes(), nullptr);
        ASSERT_NE(ShopTables::Equipment(), nullptr);
    }
    void TearDown() override {
        // buffs_ is a member of this fixture, so the pointer to it has to be dropped before the
        // fixture is destroyed.
        PlayerConcerns::ResetAll();
        WorldFixture::TearDown();
    }

    SaveGameData& Save() { return save_->SaveGameData(); }
    InAppPurchaseAsset& Catalogue() { return *ShopTables::Catalogue(); }
    float Balance(CurrencyType type) { return wallet_->GetPlayerCurrencyFloat(type); }
    // The purchase list holds one entry per purchase, repeats included, so an item bought twice
    // gives 2.
    int TimesPurchased(Item item) {
        const auto& items = Save().PurchaseItemData.PurchasedItems;
        return static_cast<int>(std::count(items.begin(), items.end(), item));
    }
    // Replaces the whole inventory but leaves the worn slots alone, so an item can be worn without
    // being owned and the other way round.
    void Own(std::vector<ID> ids) { Save().InventoryData.InventoryEquipment = std::move(ids); }

    // A bronze box for 1 key whose key item sells for 50 diamonds.
    void PriceTheBronzeBoxInKeys() {
        // Only the price changes here; what the box contains stays as the built-in catalogue has
        // it.
        InAppPurchaseData& box = Catalogue().InAppPurchaseDictionary[Item::LootBoxTier1];
        box.CurrencySpend = {Amount(CurrencyType::LootBoxKeyTier1, 1.0f)};
        Catalogue().InAppPurchaseDictionary[Item::LootBoxKeyTier1].CurrencySpend = {
            Amount(CurrencyType::DiamondCurrency, 50.0f)};
    }

    SaveGameController* save_ = nullptr;
    CurrencyController* wallet_ = nullptr;
    IAPController* shop_ = nullptr;
    RecordingBuffs buffs_;
};

TEST_F(ShopGrants, ABoxWithoutEnoughKeysIsBoughtAtItsKeyItemsPrice) {
    PriceTheBronzeBoxInKeys();
    // A part of a key is no key: 0.9 takes the same path as 0. Both rounds pay 60 - 50 = 10
    // diamonds, and the 0.9 is neither used up nor set against the price.
    for (const float keys : {0.0f, 0.9f}) {
        wallet_->SetPlayerCurrency(CurrencyType::LootBoxKeyTier1, keys);
        wallet_->SetPlayerCurrency(CurrencyType::DiamondCurrency, 60.0f);
        // Emptied each round, so the box has something left to give and a single draw makes the
        // size exactly 1.
        Own({});
        shop_->OnPurchase(Item::LootBoxTier1);
        EXPECT_EQ(Balance(CurrencyType::DiamondCurrency), 10.0f)
            << keys << " keys: the key's price in diamonds";
        EXPECT_EQ(Balance(CurrencyType::LootBoxKeyTier1), keys) << "and no key";
        EXPECT_EQ(Save().InventoryData.InventoryEquipment.size(), 1u) << "the box drew a piece";
    }
    // With the key the box takes the key.
    wallet_->SetPlayerCurrency(CurrencyType::LootBoxKeyTier1, 2.0f);
    // One of two keys is spent, 2 - 1 = 1. The diamonds still stand at the 10 left by the last
    // round, so the key's price was not charged on top.
    shop_->OnPurchase(Item::LootBoxTier1);
    EXPECT_EQ(Balance(CurrencyType::LootBoxKeyTier1), 1.0f);
    EXPECT_EQ(Balance(CurrencyType::DiamondCurrency), 10.0f);
}

TEST_F(ShopGrants, PurchasesThatCannotBeMadeTakeNothing) {
    PriceTheBronzeBoxInKeys();
    // One diamond short of the 50 the key costs, and the wallet has no key either.
    wallet_->SetPlayerCurrency(CurrencyType::DiamondCurrency, 49.0f);
    shop_->OnPurchase(Item::LootBoxTier1);
    EXPECT_EQ(Balance(CurrencyType::DiamondCurrency), 49.0f) << "not enough diamonds for the key";
    EXPECT_EQ(TimesPurchased(Item::LootBoxTier1), 0);
    // Every piece of the box owned: the box gives nothing, so nothing is taken.
    wallet_->SetPlayerCurrency(CurrencyType::DiamondCurrency, 100.0f);
    // The pieces are read from the box's own table, so the test covers the full box whatever it
    // contains. With 100 diamonds against a price of 50, the empty draw is the only thing that can
    // stop this purchase.
    std::vector<ID> all;
    for (const LootBoxItemData& piece :
         ShopTables::LootBoxes()->Find(LootBoxTypes::LootBoxType::LootBoxTier1)->LootBoxItems)
        all.push_back(piece.EquipmentID);
    Own(all);
    shop_->OnPurchase(Item::LootBoxTier1);
    EXPECT_EQ(Balance(CurrencyType::DiamondCurrency), 100.0f);
    EXPECT_EQ(Save().InventoryData.InventoryEquipment.size(), all.size());
    // Real money is never charged here, and an unknown item does nothing.
    shop_->OnPurchase(Item::DiamondTier1);
    shop_->OnPurchase(Item::PackPremiumKey);
    EXPECT_EQ(Balance(CurrencyType::DiamondCurrency), 100.0f);
    // Checked once at the end for all four attempts: neither the two refused boxes nor the last
    // two items left a purchase record.
    EXPECT_TRUE(Save().PurchaseItemData.PurchasedItems.empty());
}

TEST_F(ShopGrants, ANestedItemIsGrantedAndRecordedInFullBesideItsOwner) {
    InAppPurchaseData& bundle = Catalogue().InAppPurchaseDictionary[Item::AcornTier2];
    // The balance is set to exactly 5 as well, so this also covers the edge where the price just
    // fits.
    bundle.CurrencySpend = {Amount(CurrencyType::DiamondCurrency, 5.0f)};
    InAppPurchaseReceiveItem nested;
    // ReceiveType decides which of the other fields counts: ShopItemType for a shop item,
    // ReceiveCurrency for a currency.
    nested.ReceiveType = Receive::Shop;
    nested.ShopItemType = Item::AcornTier1;
    InAppPurchaseReceiveItem diamonds;
    diamonds.ReceiveType = Receive::Currency;
    // The currency granted is yellow cheese, a different one from the diamonds paid, so the grant
    // can't hide a wrong charge.
    diamonds.ReceiveCurrency = Amount(CurrencyType::YellowCheeseCurrency, 7.0f);
    bundle.ItemReceiveItem = {nested, diamonds};
    wallet_->SetPlayerCurrency(CurrencyType::DiamondCurrency, 5.0f);
    // Only a rise over this balance is checked, because the size of the nested pack comes from the
    // built-in catalogue and not from this test.
    const float acorns = Balance(CurrencyType::AcornCurrency);
    shop_->OnPurchase(Item::AcornTier2);
    EXPECT_EQ(TimesPurchased(Item::AcornTier2), 1);
    EXPECT_EQ(TimesPurchased(Item::AcornTier1), 1) << "the nested item is recorded as well";
    EXPECT_GT(Balance(CurrencyType::AcornCurrency), acorns) << "its acorn pack arrives";
    EXPECT_EQ(Balance(CurrencyType::YellowCheeseCurrency), 7.0f);
    // Just the bundle's own price was paid, 5 - 5 = 0.
    EXPECT_EQ(Balance(CurrencyType::DiamondCurrency), 0.0f);
}

TEST_F(ShopGrants, AnEquipmentGrantAddsOnceAndTheFirstItemIsWornWheneverItIsGranted) {
    InAppPurchaseReceiveItem grant;
    grant.ReceiveType = Receive::Equipment;
    grant.EquipmentID = ID::ID1;
    // Grants directly, with no price and no purchase record, so only inventory and worn slot are
    // in play.
    shop_->grantItem(grant);
    EXPECT_EQ(Save().InventoryData.InventoryEquipment, std::vector<ID>{ID::ID1});
    EXPECT_EQ(Save().EquipSaveData.HeadEquipped, ID::ID1);
    // Taken off, then granted again: worn again, still owned once.
    Save().EquipSaveData.HeadEquipped = ID::ID75;
    // Owning the item already does not end the grant early for ID1: the head slot is set again
    // while the list keeps its single entry.
    shop_->grantItem(grant);
    EXPECT_EQ(Save().EquipSaveData.HeadEquipped, ID::ID1);
    EXPECT_EQ(Save().InventoryData.InventoryEquipment.size(), 1u);
    // ID5 goes on the head too, so the slot staying with ID1 shows that a grant of another item
    // does not wear it, even when it fits. Granting it twice still lists it once.
    grant.EquipmentID = ID::ID5;
    shop_->grantItem(grant);
    shop_->grantItem(grant);
    EXPECT_EQ(Save().InventoryData.InventoryEquipment, (std::vector<ID>{ID::ID1, ID::ID5}));
    EXPECT_EQ(Save().EquipSaveData.HeadEquipped, ID::ID1) << "another item is only added";
}

TEST_F(ShopGrants, WearingAnItemSwapsTheBuffsOfItsSlotUnlessTheOldItemKeepsThem) {
    EquipmentAsset& catalogue = *ShopTables::Equipment();
    // Adds the three default items and wears them. The calls are cleared afterwards, so the lists
    // below hold only what the test itself puts on or takes off.
    Equipping::CheckDefaultItem();
    EXPECT_EQ(Save().InventoryData.InventoryEquipment, (std::vector<ID>{ID::ID75, ID::ID76, ID::ID77}));
    EXPECT_EQ(Save().EquipSaveData.BodyEquipped, ID::ID76);
    buffs_.calls.clear();
    Equipping::EquipEquipment(ID::ID1);  // head, speed T1
    Equipping::EquipEquipment(ID::ID5);  // head, health regen T1
    // The second swap removes the old item's buff before adding the new one's. Nothing is recorded
    // for the default head item that ID1 replaced.
    EXPECT_EQ(buffs_.calls, (std::vector<std::string>{"+EquipmentSpeedT1", "-EquipmentSpeedT1",
                                                      "+EquipmentHealthRegenT1"}));
    // The flag belongs to the item being taken off and is read at the swap: it is set only after
    // ID5 was put on, and it still keeps the health regen buff when ID9 takes the slot.
    catalogue.EquipmentDictionary[ID::ID5].BuffIgnoreUnEquip = true;
    buffs_.calls.clear();
    Equipping::EquipEquipment(ID::ID9);
    EXPECT_EQ(buffs_.calls, (std::vector<std::string>{"+EquipmentStunT1"})) << "the old buffs stay on";
    EXPECT_TRUE(Equipping::IsEquipped(ID::ID9));
    // Being worn is judged by the slot and not by the buffs, so ID5 no longer counts although its
    // buff is still on.
    EXPECT_FALSE(Equipping::IsEquipped(ID::ID5));
    buffs_.calls.clear();
    Equipping::UnEquipEquipment(ID::ID9);
    EXPECT_EQ(buffs_.calls, (std::vector<std::string>{"-EquipmentStunT1"}));
    // Taking an item off leaves the slot at None; the default item does not come back by itself.
    EXPECT_EQ(Save().EquipSaveData.HeadEquipped, ID::None);
    // Owned but not worn: adding it again changes nothing; an item the catalogue lacks is ignored.
    Own({ID::ID2});
    Equipping::AddAndEquip(ID::ID2);
    EXPECT_EQ(Save().EquipSaveData.BodyEquipped, ID::ID76);
    Equipping::EquipEquipment(ID::ID200);
    EXPECT_FALSE(Equipping::IsEquipped(ID::ID200));
}

}  // namespace
