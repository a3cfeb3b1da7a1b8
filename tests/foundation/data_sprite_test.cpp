// Sprite and colour lookups: missing and empty lists are logged and give nothing, keyed lists
// go by index, and items map to their own lists.
#include <gtest/gtest.h>

#include "engine/util/LogCapture.h"
#include "engine/util/Random.h"
#include "foundation/assets/AssetController.h"
#include "foundation/data/SpriteAsset.h"

namespace {

using engine::LogType;
using List = SpriteAsset::SpriteListType;
using Item = CurrencyTypes::ItemType;

SpriteAsset::SpriteData Entry(const char* sprite, float weight = 1.0f) {
    SpriteAsset::SpriteData data;
    data.Sprite = sprite;
    data.SpriteSelectionProbabilityValue = weight;
    return data;
}

TEST(SpriteAssetTest, MissingOrEmptyListsAndIndicesAreLoggedAndGiveNothing) {
    SpriteAsset sprites;
    sprites.SpriteListDictionary[List::AcornIcon] = {};
    SpriteAsset::SpriteData keyed;
    // With UseAsKey the index is a key into SpriteDictionary and not a position in the list: 2
    // finds "Two" although the list has a single entry, and 3 finds nothing.
    keyed.UseAsKey = true;
    keyed.SpriteDictionary = {{2, "Two"}};
    sprites.SpriteListDictionary[List::BronzeBorderSprite] = {keyed};
    engine::LogCapture log;

    EXPECT_FALSE(sprites.GetSprite(List::DiamondIcon, 0).has_value());
    EXPECT_FALSE(sprites.GetSprite(List::AcornIcon, 0).has_value());
    EXPECT_FALSE(sprites.GetRandomSprite(List::AcornIcon).has_value());
    EXPECT_FALSE(sprites.GetRandomColor(SpriteAsset::ColorListType::PurpleHead).has_value());
    EXPECT_EQ(sprites.GetSprite(List::BronzeBorderSprite, 2), "Two");
    EXPECT_FALSE(sprites.GetSprite(List::BronzeBorderSprite, 3).has_value());
    // One warning for each failed lookup: the missing list, the empty list by index and at random,
    // the missing colour list, and the absent key 3. The count is taken before the video lookup,
    // which is therefore not part of it.
    EXPECT_EQ(log.Count(LogType::Warning), 5u);
    EXPECT_FALSE(sprites.GetVideo(SpriteAsset::VideoType::TovikSleepVideo).has_value());
}

TEST(SpriteAssetTest, ItemsUseTheirOwnListsAndEveryOtherItemTheLaserList) {
    EXPECT_EQ(SpriteAsset::SpriteListOf(Item::MissionGuardHat), List::MissionItem_GuardHat);
    EXPECT_EQ(SpriteAsset::SpriteListOf(Item::MissionConstructionGoggles),
              List::MissionItem_ConstructionGoggles);
    // Mission items without a list of their own fall back to the laser list just like ordinary
    // items such as MetalParts.
    EXPECT_EQ(SpriteAsset::SpriteListOf(Item::MissionJetPack), List::LaserTransmitter);
    EXPECT_EQ(SpriteAsset::SpriteListOf(Item::MissionTinkerGoggles), List::LaserTransmitter);
    EXPECT_EQ(SpriteAsset::SpriteListOf(Item::MetalParts), List::LaserTransmitter);
    SpriteAsset sprites;
    sprites.SpriteListDictionary[List::LaserTransmitter] = {Entry("Laser"), Entry("Other")};
    EXPECT_EQ(sprites.GetSprite(Item::MissionJetPack, 0), "Laser");
}

TEST(SpriteAssetTest, RandomSpritesFollowTheirWeights) {
    SpriteAsset sprites;
    // The entry of weight 0 stands first, so a pick that ignored the weights or simply took the
    // front entry would return it. The fixed seed makes the 50 draws repeatable.
    sprites.SpriteListDictionary[List::AcornParts] = {Entry("Never", 0.0f), Entry("Always", 1.0f)};
    engine::Random::Seed(3);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(sprites.GetRandomSprite(List::AcornParts), "Always");
    }
}

// A type that AssetController cannot know, which shows that the lookup works by type alone,
// without a member for each asset.
struct OwnedElsewhereAsset {
    int rows = 4;
};

TEST(AssetRegistrySlotTest, OtherSubsystemsAssetsAreFoundByType) {
    AssetController registry;
    // Before anything is provided the lookup gives null, so callers have to check the result.
    EXPECT_EQ(registry.FindAsset<OwnedElsewhereAsset>(), nullptr);
    registry.ProvideAsset(std::make_shared<OwnedElsewhereAsset>());
    ASSERT_NE(registry.FindAsset<OwnedElsewhereAsset>(), nullptr);
    EXPECT_EQ(registry.FindAsset<OwnedElsewhereAsset>()->rows, 4);
}

}  // namespace
