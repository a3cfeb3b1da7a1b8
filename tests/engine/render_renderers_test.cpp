/*
 * Checks tile maps, lines, materials and the render system's list of renderers, mostly by drawing
 * a frame and comparing pixels at world points. Some tests need no frame: the conversion between
 * cells and world points, the tile counts and Material::Shade() are checked directly. SetUp()
 * registers two tile sets with different sprites under the same tile id, so switching the set
 * alone changes what a map shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/TileSet.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class RenderRenderers : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        RegisterSquare("DayTile", kRed);
        RegisterSquare("NightTile", kBlue);
        TileSetLibrary::Register({"TestDay", {1, 1}, {{1, "DayTile"}}});
        TileSetLibrary::Register({"TestNight", {1, 1}, {{1, "NightTile"}}});
    }

    // A 3 x 2 map whose bottom-left cell is at the origin; the top-right cell is empty.
    Tilemap* MakeMap() {
        GameObject* object = GameObject::Create("Map");
        auto* map = object->AddComponent<Tilemap>();
        map->SetTileSet("TestDay");
        map->Resize(3, 2);
        for (int x = 0; x < 3; ++x) {
            map->SetTile(x, 0, 1);
            // Id 0 stands for an empty cell, so five of the six cells hold a tile.
            map->SetTile(x, 1, x < 2 ? 1 : 0);
        }
        object->AddComponent<TilemapRenderer>();
        return map;
    }
};

TEST_F(RenderRenderers, TilemapDrawsItsCellsAndSwitchesTileSetsKeepingTheIds) {
    Tilemap* map = MakeMap();
    PixelImage pixels = DrawFrame();
    EXPECT_TRUE(SameColor(kRed, PixelAtWorld(pixels, {0.5f, 0.5f})));
    EXPECT_TRUE(SameColor(kRed, PixelAtWorld(pixels, {2.5f, 0.5f})));
    EXPECT_TRUE(SameColor(Color::Black(), PixelAtWorld(pixels, {2.5f, 1.5f})));  // empty cell
    EXPECT_TRUE(SameColor(Color::Black(), PixelAtWorld(pixels, {-0.5f, 0.5f})));

    map->SetTileSet("TestNight");
    pixels = DrawFrame();
    EXPECT_TRUE(SameColor(kBlue, PixelAtWorld(pixels, {0.5f, 0.5f})));
    // Switching the set changes only which sprite an id draws; the ids stored in the map stay.
    EXPECT_EQ(map->GetTile(1, 1), 1);
}

TEST_F(RenderRenderers, TilemapCellsAndWorldPointsConvert) {
    Tilemap* map = MakeMap();
    map->transform().SetPosition({10, 20, 0});
    // A cell converts to its centre: 10 + 2 + 0.5 = 12.5 and 20 + 1 + 0.5 = 21.5.
    const Vector3 centre = map->CellToWorld(2, 1);
    EXPECT_EQ(centre, (Vector3{12.5f, 21.5f, 0}));
    int x = -1, y = -1;
    EXPECT_TRUE(map->WorldToCell({12.9f, 20.1f, 0}, x, y));
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 0);
    // Half a unit left of the map is cell -1, not 0, so the conversion rounds down rather than
    // towards zero. x is written even though the result is false.
    EXPECT_FALSE(map->WorldToCell({9.5f, 20.5f, 0}, x, y));
    EXPECT_EQ(x, -1);
    EXPECT_EQ(map->GetTile(-1, 0), 0);
    map->SetTile(5, 5, 1);  // outside: ignored
    EXPECT_EQ(map->TileCount(), 5);
    // The third column goes, and with it the tile at (2, 0), which leaves four. The new top row
    // starts empty.
    map->Resize(2, 3);  // keeps the bottom-left tiles
    EXPECT_EQ(map->GetTile(1, 1), 1);
    EXPECT_EQ(map->GetTile(1, 2), 0);
    EXPECT_EQ(map->TileCount(), 4);
}

TEST_F(RenderRenderers, SharedMaterialParametersReachEveryRendererAtOnce) {
    auto night = std::make_shared<Material>("TestNight");
    SpriteRenderer* left = AddSprite("Left", {-2, 0, 0}, kRed);
    SpriteRenderer* right = AddSprite("Right", {2, 0, 0}, kRed);
    left->SetSharedMaterial(night);
    right->SetSharedMaterial(night);
    // Set after both sprites were given the material, so the change must reach them through the
    // shared object.
    night->SetFloat(Material::kGreyscaleBlend, 1.0f);
    PixelImage pixels = DrawFrame();
    const Color grey{0.299f, 0.299f, 0.299f, 1};
    EXPECT_TRUE(SameColor(grey, PixelAtWorld(pixels, {-2, 0})));
    EXPECT_TRUE(SameColor(grey, PixelAtWorld(pixels, {2, 0})));

    // A renderer's own material instance leaves the shared one alone.
    right->GetMaterial().SetFloat(Material::kGreyscaleBlend, 0.0f);
    // The right sprite now has its own material with no greyscale and shows its red again; the
    // left one still follows the shared material.
    pixels = DrawFrame();
    EXPECT_TRUE(SameColor(grey, PixelAtWorld(pixels, {-2, 0})));
    EXPECT_TRUE(SameColor(kRed, PixelAtWorld(pixels, {2, 0})));
    EXPECT_EQ(night->GetFloat(Material::kGreyscaleBlend), 1.0f);
}

TEST_F(RenderRenderers, MaterialColourChangeReplacesTheTargetColourOnly) {
    Material glow("Glow");
    glow.SetColor(Material::kColorChangeTarget, {1, 0, 1, 1});
    glow.SetColor(Material::kColorChangeNewColor, {0, 0.5f, 0, 1});
    glow.SetFloat(Material::kColorChangeTolerance, 0.1f);
    glow.SetFloat(Material::kColorChangeLuminosity, 2.0f);
    // Magenta matches the target, so it becomes the new colour times the luminosity: 0.5 x 2 = 1
    // in green.
    EXPECT_EQ(glow.Shade({1, 0, 1, 1}), (Color{0, 1, 0, 1}));
    // Grey is 0.5 away from the target in each channel, far beyond the tolerance of 0.1, and comes
    // back unchanged.
    EXPECT_EQ(glow.Shade({0.5f, 0.5f, 0.5f, 1}), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(glow.GetFloat("Unknown", 3.0f), 3.0f);
}

TEST_F(RenderRenderers, LineRendererDrawsAWideStripAlongItsPoints) {
    GameObject* object = GameObject::Create("Line");
    object->transform().SetPosition({0, 3, 0});
    auto* line = object->AddComponent<LineRenderer>();
    line->SetPositions({{-4, 0, 0}, {0, 0, 0}, {0, -6, 0}});
    // The points are now relative to the object at (0, 3): the line runs from (-4, 3) to (0, 3)
    // and down to (0, -3).
    line->SetUseWorldSpace(false);
    line->SetWidths(1.0f, 1.0f);
    line->SetColors(kRed, kBlue);
    const PixelImage pixels = DrawFrame();
    // The colour runs from red at the first point to blue at the last.
    const Color start = PixelAtWorld(pixels, {-3.9f, 3.2f});
    // 0.2 beside the line, within the half width of 0.5, and 0.1 before its last point.
    const Color end = PixelAtWorld(pixels, {0.2f, -2.9f});
    EXPECT_GT(start.r, 0.9f);
    EXPECT_LT(start.b, 0.1f);
    EXPECT_GT(end.b, 0.9f);
    EXPECT_LT(end.r, 0.1f);
    EXPECT_TRUE(SameColor(Color::Black(), PixelAtWorld(pixels, {-2, 4})));  // beyond half the width
    const Color corner = PixelAtWorld(pixels, {0, 3});
    // The corner is the second of three points and lies 4 of 10 units along the line. Spreading
    // the colour by points or by length both leaves red and blue above 0.3.
    EXPECT_GT(corner.r, 0.3f);  // half way along: blended
    EXPECT_GT(corner.b, 0.3f);

    line->SetPositionCount(1);
    EXPECT_TRUE(SameColor(Color::Black(), PixelAtWorld(DrawFrame(), {-3.9f, 3.2f})));  // one point: no line
}

// Switching renderers off and on many times, in any order, keeps exactly the enabled ones drawn,
// the later one on top where they overlap.
TEST_F(RenderRenderers, RendererListFollowsEnablingInAnyOrder) {
    std::vector<SpriteRenderer*> sprites;
    for (int i = 0; i < 40; ++i)
        sprites.push_back(AddSprite("s" + std::to_string(i), {0, 0, 0}, i % 2 ? kRed : kBlue));
    StepFrames(1);
    EXPECT_EQ(RenderSystem::Get().RendererCount(), 40u);
    // Switches off from the last to the first, the reverse of the order in which they were added.
    // Sprites 10 and 21 are told to be enabled while they already are, which must not list them
    // twice.
    for (int i = 39; i >= 0; --i)
        sprites[static_cast<size_t>(i)]->SetEnabled(i == 10 || i == 21);
    StepFrames(1);
    EXPECT_EQ(RenderSystem::Get().RendererCount(), 2u);
    EXPECT_TRUE(SameColor(kRed, PixelAtWorld(DrawFrame(), {0.0f, 0.0f})));  // 21 is red, over 10
    sprites[21]->SetEnabled(false);
    sprites[30]->SetEnabled(true);
    // 21 is enabled after 30 but must not end up over it: the order of drawing follows creation,
    // not the latest enabling.
    sprites[21]->SetEnabled(true);
    // Read without stepping a frame: the list follows SetEnabled() at once.
    EXPECT_EQ(RenderSystem::Get().RendererCount(), 3u);
    const PixelImage pixels = DrawFrame();
    EXPECT_TRUE(SameColor(kBlue, PixelAtWorld(pixels, {0.0f, 0.0f})));  // 30, the newest, is blue
    EXPECT_TRUE(sprites[10]->IsVisible());
    EXPECT_FALSE(sprites[11]->IsVisible());
    world().Destroy(&sprites[30]->gameObject());
    EXPECT_TRUE(SameColor(kRed, PixelAtWorld(DrawFrame(), {0.0f, 0.0f})));
    // Counted after a frame has been drawn. Destroying the object must take its renderer off the
    // list, which leaves 10 and 21.
    EXPECT_EQ(RenderSystem::Get().RendererCount(), 2u);
}

}  // namespace
}  // namespace engine::test
