// The loot boxes: what a box can still give, the weighted draw, the drop-rate rows and the free
// claim's cooldown.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "economy/Equipment/EquipmentAsset.h"
#include "economy/LootBoxes/LootBoxAsset.h"
#include "economy/LootBoxes/LootBoxRates.h"

namespace {

using ID = EquipmentTypes::EquipmentID;
using Box = LootBoxTypes::LootBoxType;

EquipmentAsset Catalogue() {
    EquipmentAsset catalogue;
    // Two pieces of tier 1, one of tier 2 and one of tier 3. The box that draws by tier gives tier
    // 3 no weight, so ID19 should never appear in it.
    const std::pair<ID, int> items[] = {{ID::ID1, 1}, {ID::ID2, 1}, {ID::ID10, 2}, {ID::ID19, 3}};
    for (const auto& [id, tier] : items) {
        EquipmentData& item = catalogue.EquipmentDictionary[id];
        item.EquipmentID = id;
        item.Tier = tier;
        item.EquipmentSprite = {"Look" + std::to_string(static_cast<int>(id))};
    }
    return catalogue;
}

LootBoxItemData Piece(ID id, float weight) {
    LootBoxItemData piece;
    piece.EquipmentID = id;
    piece.FitnessProportionRate = weight;
    return piece;
}

// Weights 1, 3 and 0 in a list; tiers 1 and 2 in the tier form.
LootBoxAsset Boxes() {
    // LootBoxTier3 gets no entry, and the tests use it as the box that is not listed.
    LootBoxAsset boxes;
    LootBoxData& list = boxes.LootBoxDictionary[Box::LootBoxTier1];
    list.LootBoxItems = {Piece(ID::ID1, 1.0f), Piece(ID::ID2, 3.0f), Piece(ID::ID10, 0.0f)};
    list.EnableAd = true;
    // The half second is there to be cut off: the claim test expects a cooldown of 3600 whole
    // seconds.
    list.AdResetInterval = 3600.5f;
    LootBoxData& tiers = boxes.LootBoxDictionary[Box::LootBoxTier2];
    tiers.UseEquipmentTier = true;
    tiers.FitnessProportionRateByTier = {{1, 1.0f}, {2, 2.0f}};
    return boxes;
}

TEST(LootBoxDraw, DrawsOnlyUnownedPiecesByWeightAndNothingOnceTheBoxIsEmpty) {
    const EquipmentAsset catalogue = Catalogue();
    const LootBoxAsset boxes = Boxes();
    // A roll of 0.2 of the total 4 lands in the first piece (weight 1), 0.5 in the second.
    EXPECT_EQ(boxes.DrawItem(Box::LootBoxTier1, catalogue, {}, [] { return 0.2f; })->EquipmentID, ID::ID1);
    // The roll is scaled by the total weight: 0.5 * 4 = 2 lies past the first piece's 1 and inside
    // the second's 3, while 0.2 * 4 = 0.8 stays in the first.
    EXPECT_EQ(boxes.DrawItem(Box::LootBoxTier1, catalogue, {}, [] { return 0.5f; })->EquipmentID, ID::ID2);
    // Owned pieces drop out of the roulette; the weight-0 piece never comes.
    EXPECT_EQ(boxes.DrawItem(Box::LootBoxTier1, catalogue, {ID::ID2}, [] { return 0.99f; })->EquipmentID,
              ID::ID1);
    // ID10 is still unowned here, but its weight is 0, so it cannot be drawn and the result is
    // empty.
    EXPECT_FALSE(boxes.DrawItem(Box::LootBoxTier1, catalogue, {ID::ID1, ID::ID2}, [] { return 0.5f; }))
        << "a box with nothing left to draw gives nothing, not an owned piece";
    // The tier form holds the catalogue's pieces of its tiers only.
    for (const float roll : {0.0f, 0.3f, 0.6f, 1.0f}) {
        const auto drawn = boxes.DrawItem(Box::LootBoxTier2, catalogue, {ID::ID1}, [roll] { return roll; });
        ASSERT_TRUE(drawn);
        EXPECT_TRUE(drawn->EquipmentID == ID::ID2 || drawn->EquipmentID == ID::ID10);
    }
    // ID19 is still unowned, but its tier has no weight in this box, so the box counts as empty.
    EXPECT_FALSE(
        boxes.DrawItem(Box::LootBoxTier2, catalogue, {ID::ID1, ID::ID2, ID::ID10}, [] { return 0.5f; }));
    EXPECT_FALSE(boxes.DrawItem(Box::LootBoxTier3, catalogue, {}, [] { return 0.5f; })) << "an unlisted box";
}

TEST(LootBoxDraw, ObtainedAllIgnoresPiecesWithoutAChanceAndCountsUnlistedBoxesAsEmpty) {
    const EquipmentAsset catalogue = Catalogue();
    const LootBoxAsset boxes = Boxes();
    EXPECT_FALSE(boxes.HaveObtainAllItemOptimized(Box::LootBoxTier1, catalogue, {ID::ID1}));
    // ID10 is missing from the owned pieces, yet the box is complete because that piece has no
    // chance. If it counted, this box could never be finished.
    EXPECT_TRUE(boxes.HaveObtainAllItemOptimized(Box::LootBoxTier1, catalogue, {ID::ID1, ID::ID2}));
    // The other form of the check must give the same answer, and the order of the owned pieces
    // must not matter.
    EXPECT_TRUE(boxes.HaveObtainAllItem(Box::LootBoxTier1, catalogue, {ID::ID2, ID::ID1}));
    // In the box by tiers ID10 does have a chance, through the weight of tier 2, so here it has to
    // be owned as well.
    EXPECT_FALSE(boxes.HaveObtainAllItemOptimized(Box::LootBoxTier2, catalogue, {ID::ID1, ID::ID2}));
    EXPECT_TRUE(boxes.HaveObtainAllItemOptimized(Box::LootBoxTier2, catalogue, {ID::ID1, ID::ID2, ID::ID10}));
    EXPECT_TRUE(boxes.HaveObtainAllItemOptimized(Box::LootBoxTier3, catalogue, {}));
}

TEST(LootBoxRates, ChancesCountOnlyUnownedPiecesAndNeverRewriteTheBox) {
    const EquipmentAsset catalogue = Catalogue();
    const LootBoxAsset boxes = Boxes();
    std::vector<LootBoxRates::Row> rows = LootBoxRates::RowsOf(boxes, catalogue, Box::LootBoxTier1, {});
    ASSERT_EQ(rows.size(), 3u);
    // Each chance is the weight over the sum of the weights still in play: 1 / 4 and 3 / 4. The
    // piece of weight 0 keeps its row and shows zero.
    EXPECT_EQ(rows[0].chance, "25.00 %");
    EXPECT_EQ(rows[1].chance, "75.00 %");
    EXPECT_EQ(rows[2].chance, "0.00 %");
    rows = LootBoxRates::RowsOf(boxes, catalogue, Box::LootBoxTier1, {ID::ID2});
    // With ID2 owned the sum falls from 4 to 1, so ID1 takes the whole chance. The owned piece
    // keeps its place in the rows and is marked.
    EXPECT_EQ(rows[0].chance, "100.00 %");
    EXPECT_TRUE(rows[1].owned);
    // Showing the list works on a copy: the authored rows and later draws are as they were.
    const LootBoxData& authored = *boxes.Find(Box::LootBoxTier1);
    EXPECT_EQ(authored.LootBoxItems[0].DropRatePercentage, 0.0f);
    EXPECT_EQ(authored.LootBoxItems[1].EquipmentID, ID::ID2);
    // The total counts all three listed pieces, including the one that cannot be drawn, so this
    // text can stay below full for a box that has nothing left to give.
    EXPECT_EQ(LootBoxRates::OwnedText(boxes, catalogue, Box::LootBoxTier1, {ID::ID2}), "1/3");
    // Tier order, lowest first.
    rows = LootBoxRates::RowsOf(boxes, catalogue, Box::LootBoxTier2, {});
    ASSERT_EQ(rows.size(), 3u);
    // The two pieces of tier 1 come first, and the only piece of tier 2 closes the list.
    EXPECT_EQ(rows.back().id, ID::ID10);
    EXPECT_TRUE(LootBoxRates::RowsOf(boxes, catalogue, Box::LootBoxTier3, {}).empty());
}

TEST(LootBoxFreeClaim, TheCooldownCutsItsIntervalToWholeSecondsAndStampsTheClaim) {
    const LootBoxAsset boxes = Boxes();
    LootBoxAsset::ClaimRecords claims;
    constexpr std::int64_t kNow = 1'800'000'000;
    EXPECT_TRUE(boxes.CanShowAd(Box::LootBoxTier1, claims, kNow)) << "never claimed";
    // A box that was never claimed reports a time one second in the past, so a comparison with now
    // finds it available.
    EXPECT_EQ(boxes.GetNextAvailableUnixTime(Box::LootBoxTier1, claims, kNow), kNow - 1);
    claims.push_back(LootBoxSaveData{Box::LootBoxTier1, kNow - 100});
    EXPECT_FALSE(boxes.CanShowAd(Box::LootBoxTier1, claims, kNow));
    // The claim was 100 seconds ago and the interval of 3600.5 is cut to 3600, which leaves 3500
    // seconds from now.
    EXPECT_EQ(boxes.GetNextAvailableUnixTime(Box::LootBoxTier1, claims, kNow), kNow - 100 + 3600);
    // The end of the cooldown belongs to the open time: at exactly the reported second the claim
    // is offered again.
    EXPECT_TRUE(boxes.CanShowAd(Box::LootBoxTier1, claims, kNow - 100 + 3600));
    // A box without the free claim offers none and stamps nothing.
    EXPECT_FALSE(boxes.CanShowAd(Box::LootBoxTier2, claims, kNow));
    // A box without the free claim answers -1, which is not a time, so callers must tell it apart
    // before counting down to it.
    EXPECT_EQ(boxes.GetNextAvailableUnixTime(Box::LootBoxTier2, claims, kNow), -1);
    EXPECT_FALSE(boxes.ClaimFreeLootBox(Box::LootBoxTier2, claims, kNow));
    EXPECT_TRUE(boxes.ClaimFreeLootBox(Box::LootBoxTier1, claims, kNow));
    ASSERT_EQ(claims.size(), 1u) << "a second claim updates the box's record";
    EXPECT_EQ(claims.front().LastFreeClaimUnixTime, kNow);
}

}  // namespace
