// The remote shop and equipment tables as the catalogues read them, and the progress-scaled
// amount of a currency pack.
#include <gtest/gtest.h>

#include <vector>

#include "economy/Equipment/EquipmentAsset.h"
#include "economy/Shop/DynamicCurrencyAmount.h"
#include "economy/Shop/InAppPurchaseAsset.h"

namespace {

using ID = EquipmentTypes::EquipmentID;
using Buff = BuffTypes::BuffType;
using Item = InAppPurchaseTypes::ShopItemType;
using Receive = InAppPurchaseReceiveItem::ReceiveItemType;
using CurrencyType = CurrencyTypes::CurrencyType;

// A remote row as raw text, with fixed values where the tests don't care. Tier 2 does matter: the
// colour test fills exactly that tier.
EquipmentDataConverter EquipmentRow(const char* id, const char* slot, const char* buffs) {
    EquipmentDataConverter row;
    row.ID = id;
    row.EquipmentType = slot;
    row.Tier = 2;
    row.Set = 4;
    row.NameID = 1201;
    row.buff = buffs;
    return row;
}

TEST(EquipmentTable, BuffNamesAreSplitTrimmedAndMatchedExactly) {
    struct Case {
        const char* buffs;
        std::vector<Buff> expected;
    };
    // The second case shows the rule: the empty piece between the commas and the unknown name drop
    // out, and the two good names stay in their order. A name given twice is kept twice, since the
    // list is not made unique.
    const Case cases[] = {
        {"EquipmentSpeedT1, EquipmentZapPowerT2", {Buff::EquipmentSpeedT1, Buff::EquipmentZapPowerT2}},
        {"EquipmentSpeedT1,,Nonsense,EquipmentSlotT3", {Buff::EquipmentSpeedT1, Buff::EquipmentSlotT3}},
        {"EquipmentSpeed", {}},  // a prefix of a name is no name
        {"", {}},
        {"EquipmentSpeedT1,EquipmentSpeedT1", {Buff::EquipmentSpeedT1, Buff::EquipmentSpeedT1}},
    };
    for (const Case& c : cases) {
        // A new catalogue for every case, so buffs read in one can't be left over in the next.
        EquipmentAsset catalogue;
        catalogue.UpdateData({EquipmentRow("ID3", "Leg", c.buffs)});
        // The item has to exist even when none of its buff names match; bad names shorten the buff
        // list but don't reject the row.
        ASSERT_NE(catalogue.Find(ID::ID3), nullptr) << c.buffs;
        EXPECT_EQ(catalogue.Find(ID::ID3)->BuffList, c.expected) << c.buffs;
    }
}

TEST(EquipmentTable, RowsNamingNoItemOrSlotAreSkippedAndRemoteRowsKeepTheEditorPictures) {
    EquipmentAsset catalogue;
    // These entries stand for what the editor filled in before the remote table arrives. The
    // update has to write into the existing ID1 entry, because replacing it would lose the picture
    // and the flag.
    catalogue.EquipmentDictionary[ID::ID1].EquipmentSprite = {"HelmetLook"};
    catalogue.EquipmentDictionary[ID::ID1].BuffIgnoreUnEquip = true;
    catalogue.EquipmentTierDataDictionary[2].TierColor = engine::Color(0.0f, 0.0f, 1.0f, 1.0f);
    // One row per outcome: ID1 is merged, "Nothing" and the bare "ID" match no item, "Hat" is no
    // slot, and ID50 is new.
    catalogue.UpdateData({EquipmentRow("ID1", "Head", "EquipmentSpeedT1"),
                          EquipmentRow("Nothing", "Head", ""), EquipmentRow("ID", "Head", ""),
                          EquipmentRow("ID9", "Hat", ""), EquipmentRow("ID50", "Body", "")});
    EXPECT_EQ(catalogue.Find(ID::None), nullptr) << "an unmatched id never fills the None entry";
    EXPECT_EQ(catalogue.Find(ID::ID9), nullptr) << "an unmatched slot skips the row";
    ASSERT_NE(catalogue.Find(ID::ID1), nullptr);
    EXPECT_EQ(catalogue.Find(ID::ID1)->EquipmentType, EquipmentData::Equipment::Head);
    EXPECT_EQ(catalogue.Find(ID::ID1)->GetShopSprite(), "HelmetLook");
    EXPECT_TRUE(catalogue.Find(ID::ID1)->BuffIgnoreUnEquip) << "editor fields stay";
    ASSERT_NE(catalogue.Find(ID::ID50), nullptr) << "a row only the remote table knows is added";
    EXPECT_EQ(catalogue.Find(ID::ID50)->GetShopSprite(), "") << "and has no picture";
    // The colour is found in two steps, from the item to its tier and from the tier to its colour.
    // ID1 now has tier 2 from the remote row, hence the blue set above.
    EXPECT_EQ(catalogue.GetEquipmentTierColor(ID::ID1).b, 1.0f);
    catalogue.EquipmentTierDataDictionary.clear();
    // Without an entry for the tier the answer is a colour with alpha 0 and red 1, not a failure.
    // An item the catalogue lacks gives alpha 0 as well.
    const engine::Color missing = catalogue.GetEquipmentTierColor(ID::ID1);
    EXPECT_EQ(missing.a, 0.0f);
    EXPECT_EQ(missing.r, 1.0f);
    EXPECT_EQ(catalogue.GetEquipmentTierColor(ID::ID200).a, 0.0f);
}

// spend and price are comma lists read side by side, as are receive and values. Each entry of
// receive is a kind and an id joined by an underscore, as in "LootBox_LootBoxTier1".
ShopDataConverter ShopRow(const char* product, const char* spend, const char* price, const char* receive,
                          const char* values, bool active = true) {
    ShopDataConverter row;
    row.ProductID = product;
    row.HeaderType = "AcornExchange";
    row.NameID = 1100;
    row.SpendType = spend;
    row.SpValue = price;
    row.ReceiveType = receive;
    row.ReValue = values;
    row.Active = active;
    return row;
}

TEST(ShopTable, PricesAndGrantsAreReadAndMalformedRowsTurnInactive) {
    InAppPurchaseAsset catalogue;
    // The first row pairs up as diamonds 10, acorns 5, diamonds 99; the third pair repeats a
    // currency and is dropped, which leaves two prices.
    catalogue.UpdateData(
        {ShopRow("AcornTier1", "DiamondCurrency,AcornCurrency,DiamondCurrency", "10,5,99", "Shop_AcornTier2",
                 "1"),
         ShopRow("LootBoxTier1", "LootBoxKeyTier1", "1", "LootBox_LootBoxTier1,Equipment_ID1", "1,1"),
         ShopRow("DiamondTier1", "RealMoney", "0.99", "Currency_DiamondCurrency", "50"),
         ShopRow("AcornTier2", "DiamondCurrency", "45", "ShopDynamic_AcornCurrency", "5", false),
         ShopRow("YellowCheeseTier1", "DiamondCurrency", "15,3", "ShopDynamic_YellowCheeseCurrency", "1"),
         ShopRow("YellowCheeseTier2", "DiamondCurrency", "65", "ShopDynamicYellowCheeseCurrency", "1"),
         ShopRow("Nothing", "DiamondCurrency", "1", "Currency_DiamondCurrency", "1")},
        {});
    const InAppPurchaseData* pack = catalogue.Find(Item::AcornTier1);
    ASSERT_NE(pack, nullptr);
    ASSERT_EQ(pack->CurrencySpend.size(), 2u) << "a currency named twice keeps its first price";
    EXPECT_EQ(pack->CurrencySpend[0].Value, 10.0f);
    ASSERT_EQ(pack->ItemReceiveItem.size(), 1u);
    EXPECT_EQ(pack->ItemReceiveItem[0].ReceiveType, Receive::Shop);
    // The kind before the underscore picks the field that the id after it fills: Shop fills
    // ShopItemType here, LootBox and Equipment fill theirs in the next row. The link stays even
    // though the AcornTier2 row is inactive.
    EXPECT_EQ(pack->ItemReceiveItem[0].ShopItemType, Item::AcornTier2);
    const InAppPurchaseData* box = catalogue.Find(Item::LootBoxTier1);
    ASSERT_EQ(box->ItemReceiveItem.size(), 2u);
    EXPECT_EQ(box->ItemReceiveItem[0].LootBoxType, LootBoxTypes::LootBoxType::LootBoxTier1);
    EXPECT_EQ(box->ItemReceiveItem[1].EquipmentID, ID::ID1);
    EXPECT_TRUE(catalogue.IsRealMoneyProduct(Item::DiamondTier1));
    EXPECT_FALSE(catalogue.IsRealMoneyProduct(Item::AcornTier1));
    EXPECT_FALSE(catalogue.IsRealMoneyProduct(Item::MegaBot)) << "an item missing from the catalogue";
    // The inactive row still has its entry, so Find returns it; only its list of grants is left
    // empty.
    EXPECT_TRUE(catalogue.Find(Item::AcornTier2)->ItemReceiveItem.empty())
        << "an inactive row grants nothing";
    // Two prices, 15 and 3, face one currency. The row is not dropped: it stays in the catalogue
    // with Active off.
    EXPECT_FALSE(catalogue.Find(Item::YellowCheeseTier1)->Active) << "price lists of different lengths";
    EXPECT_FALSE(catalogue.Find(Item::YellowCheeseTier2)->Active) << "a grant without its id";
    // The row with the unknown product must not end up under None, where an unmatched name would
    // land. Counting the key looks without adding an entry.
    EXPECT_EQ(catalogue.InAppPurchaseDictionary.count(Item::None), 0u);
}

// Makes one condition per amount, each rewarding acorns only. The position matters: condition i
// belongs to dynamic row i.
std::vector<PopUpAdRewardCondition> Conditions(std::vector<float> acorns) {
    std::vector<PopUpAdRewardCondition> conditions;
    for (const float amount : acorns) {
        PopUpAdRewardCondition condition;
        AdRewardEntry reward;
        reward.CurrencyType = CurrencyType::AcornCurrency;
        reward.BaseAmount = amount;
        condition.Rewards.push_back(reward);
        conditions.push_back(condition);
    }
    return conditions;
}

// The multiplier applies to acorns; yellow cheese is fixed at 1. Diamonds are left out, which the
// last check relies on.
ShopDynamicCurrencyData DynamicRow(RoomTypes::RoomType room, int missions, float multiplier) {
    return {room,
            missions,
            {{CurrencyType::AcornCurrency, multiplier}, {CurrencyType::YellowCheeseCurrency, 1.0f}}};
}

// A row has to be reached by room as well as by missions. In the check with Room::None, 0 missions
// would satisfy the first row's count, so the room alone rules it out.
TEST(DynamicCurrency, TheRowWithTheMostClaimedMissionsReachedPicksItsParallelRewardRow) {
    using Room = RoomTypes::RoomType;
    // Three amounts serve both tables; the first table has two rows, so the 300 is not used until
    // the second.
    const auto conditions = Conditions({100.0f, 200.0f, 300.0f});
    // Room 3 with 4 missions: the second row asks for 5 missions, so the first holds.
    std::vector<ShopDynamicCurrencyData> rows = {DynamicRow(Room::Room0, 0, 1.0f),
                                                 DynamicRow(Room::Room2, 5, 3.0f)};
    // The result is reward times row multiplier times the pack's own value: 100 * 1 * 2 = 200.
    EXPECT_FLOAT_EQ(
        DynamicCurrencyAmount(rows, conditions, 4, Room::Room3, CurrencyType::AcornCurrency, 2.0f), 200.0f);
    // The fifth mission reaches the second row, which changes both factors at once: 200 * 3 * 1 =
    // 600.
    EXPECT_FLOAT_EQ(
        DynamicCurrencyAmount(rows, conditions, 5, Room::Room3, CurrencyType::AcornCurrency, 1.0f), 600.0f);
    // A tie goes to the earlier row.
    rows = {DynamicRow(Room::Room0, 0, 1.0f), DynamicRow(Room::Room1, 2, 2.0f),
            DynamicRow(Room::Room0, 2, 5.0f)};
    // With 3 missions the last two rows both qualify at 2. The earlier one gives 200 * 2 = 400;
    // the later would have given 300 * 5 = 1500.
    EXPECT_FLOAT_EQ(
        DynamicCurrencyAmount(rows, conditions, 3, Room::Room1, CurrencyType::AcornCurrency, 1.0f), 400.0f);
    // Nothing qualifies, or the reward row lacks the currency: nothing.
    EXPECT_EQ(DynamicCurrencyAmount(rows, conditions, 0, Room::None, CurrencyType::AcornCurrency, 1.0f),
              0.0f);
    // Here a row does qualify, but neither its multipliers nor its reward name diamonds, and the
    // amount is 0 instead of an error.
    EXPECT_EQ(DynamicCurrencyAmount(rows, conditions, 3, Room::Room1, CurrencyType::DiamondCurrency, 1.0f),
              0.0f);
}

}  // namespace
