/*
 * Reads the content folder's JSON through the sprite and animation libraries, looks up tile sets,
 * materials and sorting layers, and then feeds the libraries bad input. Each test creates its
 * LogCapture before touching a library, so messages logged while loading are counted as well.
 * Shipped content must log neither warnings nor errors, while bad values and unknown names must be
 * reported and replaced by defaults or fallbacks.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/animation/AnimationLibrary.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TileSet.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "engine/util/LogCapture.h"

namespace engine {
namespace {

// Every JSON file of a content folder, read through `load`.
template <class Load>
int LoadFolder(const char* folder, Load load) {
    // The count lets callers insist on at least one file; otherwise an empty folder would pass the
    // checks for a clean log without having loaded anything.
    int files = 0;
    // Subfolders are not searched, and a missing folder makes the iterator throw.
    for (const auto& entry : std::filesystem::directory_iterator(ContentFolder::Path() / folder)) {
        if (entry.path().extension() != ".json")
            continue;
        std::string text;
        EXPECT_TRUE(ReadTextFile(entry.path(), text));
        load(text, entry.path().string());
        ++files;
    }
    return files;
}

TEST(RenderContent, ShippedSpritesTileSetsMaterialsAndAnimationsLoadWithoutErrors) {
    LogCapture log;
    EXPECT_GT(LoadFolder("sprites",
                         [](const std::string& t, const std::string& o) { SpriteLibrary::LoadText(t, o); }),
              0);
    EXPECT_GT(LoadFolder("animations", [](const std::string& t,
                                          const std::string& o) { AnimationLibrary::LoadText(t, o); }),
              0);
    for (const char* set : {"FloorDay", "FloorNight"}) {
        const TileSet& tiles = TileSetLibrary::Get(set);
        // Without this check an empty set would pass, because the loop below would have nothing to
        // test.
        EXPECT_FALSE(tiles.spriteByTile.empty()) << set;
        for (const auto& [id, sprite] : tiles.spriteByTile)
            EXPECT_NE(tiles.SpriteFor(id), nullptr) << set << " " << sprite;
    }
    EXPECT_EQ(TileSetLibrary::Get("FloorDay").spriteByTile.size(),
              TileSetLibrary::Get("FloorNight").spriteByTile.size());
    EXPECT_TRUE(MaterialLibrary::Get("NightTiles")->HasFloat(Material::kGreyscaleBlend));
    SortingLayers::SetNames({});  // back to the content's file
    EXPECT_LT(SortingLayers::PositionOf("Background"), SortingLayers::PositionOf("Default"));
    EXPECT_LT(SortingLayers::PositionOf("Default"), SortingLayers::PositionOf("Foreground"));
    EXPECT_NE(AnimationLibrary::FindController("Hint"), nullptr);
    // Counted last, so that the lookups above are covered along with the loading.
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    EXPECT_EQ(log.Count(LogType::Warning), 0u);
}

TEST(RenderContent, SpriteDefinitionsAcceptTheCompactFormsAndKeepDefaultsForBadValues) {
    LogCapture log;
    const Json json = Json::parse(R"({"shape": "capsule", "size": {"x": 2, "y": 0.5}, "color": "#FF000080",
        "pivot": [0.5, 0], "outlineColor": [0, 0, 1], "cornerRadius": "round", "border": [1, 2, 3]})");
    const SpriteDefinition d = SpriteLibrary::FromJson("Pill", json, "test");
    EXPECT_EQ(d.shape, SpriteShape::Capsule);
    EXPECT_EQ(d.size, (Vector2{2, 0.5f}));
    EXPECT_EQ(d.pivot, (Vector2{0.5f, 0}));
    // The last two hex digits are alpha: 80 is 128, so 128 / 255, about 0.5.
    EXPECT_NEAR(d.color.a, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(d.color.r, 1.0f);
    // A colour given as three numbers gets an alpha of 1.
    EXPECT_EQ(d.outlineColor, (Color{0, 0, 1, 1}));
    EXPECT_EQ(d.cornerRadius, 0.0f);  // kept
    EXPECT_EQ(d.border.left, 0.0f);   // kept
    // One error for cornerRadius, which is a word instead of a number, and one for border, which
    // has three numbers; the compact forms add none.
    EXPECT_EQ(log.Count(LogType::Error), 2u);

    const SpriteDefinition polygon = SpriteLibrary::FromJson(
        "Line", Json::parse(R"({"shape": "polygon", "points": [[0, 0], [1, 1]]})"), "test");
    EXPECT_EQ(polygon.shape, SpriteShape::Rect);  // too few points to be a polygon
}

TEST(RenderContent, UnknownNamesAreLoggedOnceAndFallBack) {
    LogCapture log;
    EXPECT_EQ(SpriteLibrary::Find("NoSuchSprite"), nullptr);
    EXPECT_EQ(SpriteLibrary::Find("NoSuchSprite"), nullptr);
    // Checked before the other lookups, so that only the two misses for the same sprite name can
    // count here.
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
    const TileSet& missing = TileSetLibrary::Get("NoSuchTileSet");
    EXPECT_TRUE(missing.spriteByTile.empty());
    // The fallback set can be used like a real one: asking it for a tile gives null.
    EXPECT_EQ(missing.SpriteFor(0), nullptr);
    EXPECT_EQ(MaterialLibrary::Get("NoSuchMaterial"),
              MaterialLibrary::Get("NoSuchMaterial"));  // still shared
}

}  // namespace
}  // namespace engine
