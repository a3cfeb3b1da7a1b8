// The developer's shop reset: it forgets what the shop gave (inventory, loadout, purchases, free
// loot-box claims) through each record's own writer and leaves the rest of the save alone.
#include <gtest/gtest.h>

#include "devtools/DeveloperMode.h"
#include "devtools/cheats/DeveloperCheats.h"
#include "engine/core/GameObject.h"
#include "foundation/save/SaveGameController.h"
#include "support/WorldFixture.h"

namespace {

using EquipmentID = EquipmentTypes::EquipmentID;
using ShopItemType = InAppPurchaseTypes::ShopItemType;
using LootBoxType = LootBoxTypes::LootBoxType;

// Each test runs with developer mode on and a fresh save controller.
class ShopReset : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, since the save object is created in the world it sets up.
        WorldFixture::SetUp();
        DeveloperMode::SetOn(true);
        save_ = engine::GameObject::Create("Save")->AddComponent<SaveGameController>();
    }
    void TearDown() override {
        // The mode is set through a static call and not on an object of the fixture, so it is
        // switched off here to keep it from reaching later tests.
        DeveloperMode::SetOn(false);
        WorldFixture::TearDown();
    }

    SaveGameController* save_ = nullptr;
};

TEST_F(ShopReset, ForgetsTheShopsRecordsAndKeepsTheRestOfTheSave) {
    // Held by reference, so the checks after the reset read the live save and not a copy taken
    // before it.
    SaveGameData& data = save_->SaveGameData();
    data.InventoryData.InventoryEquipment = {EquipmentID::ID75, EquipmentID::ID76};
    data.EquipSaveData.HeadEquipped = EquipmentID::ID75;
    data.EquipSaveData.BodyEquipped = EquipmentID::ID76;
    data.PurchaseItemData.PurchasedItems = {ShopItemType::AcornTier1, ShopItemType::AcornTier2};
    data.lootBoxFreeClaimData.push_back(LootBoxSaveData{LootBoxType::LootBoxTier1, 500});
    // The level and the wallet are filled as well, so that a reset which wiped the whole save
    // would fail the last checks.
    data.PlayerLevel = 4;
    data.Wallet().Credit(CurrencyTypes::CurrencyType::AcornCurrency, 25.0f);

    EXPECT_TRUE(DeveloperCheats::ResetShop());

    EXPECT_TRUE(data.InventoryData.InventoryEquipment.empty());
    // Compared with a default-constructed record, so the test holds whatever the default slot
    // count is.
    EXPECT_EQ(data.InventoryData.MaxSlot, InventorySaveData{}.MaxSlot);
    EXPECT_TRUE(data.EquipSaveData.GetAllEquipmentID().empty()) << "nothing stays worn";
    EXPECT_TRUE(data.PurchaseItemData.PurchasedItems.empty());
    EXPECT_TRUE(data.lootBoxFreeClaimData.empty()) << "every free box opens at once";
    EXPECT_EQ(data.PlayerLevel, 4);
    // Find returns a pointer, so null has to stop the test before the next line dereferences it.
    ASSERT_NE(data.Wallet().Find(CurrencyTypes::CurrencyType::AcornCurrency), nullptr);
    EXPECT_FLOAT_EQ(data.Wallet().Find(CurrencyTypes::CurrencyType::AcornCurrency)->Value, 25.0f);
}

}  // namespace
