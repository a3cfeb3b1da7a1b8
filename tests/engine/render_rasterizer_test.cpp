/*
 * Fills draw lists by hand and rasterizes them into a small image, with no world, camera or render
 * system involved. Coordinates in the lists are therefore pixels of the image. The tests read
 * single pixels back to check edge coverage, texture lookup, blending and effects.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRasterizer.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

TEST(SoftwareRasterizer, FillsEveryPixelOfSharedTriangleEdgesExactlyOnce) {
    // A half-transparent quad is two triangles; a pixel on their diagonal blended twice would
    // come out brighter than the rest.
    DrawList list;
    // White at half opacity over black gives 128. A pixel covered twice would give about 191, and
    // a missed one 0.
    list.FillRect({0, 0, 16, 16}, {1, 1, 1, 0.5f});
    // This polygon shares the edge x = 16 with the rectangle and has a notch at (24, 8), so it
    // also tests a concave outline.
    list.FillPolygon(std::vector<Vector2>{{16, 0}, {32, 0}, {32, 16}, {24, 8}, {16, 16}}, {1, 1, 1, 0.5f});
    PixelImage image;
    RasterizeDrawList(list, Color::Black(), 32, 16, image);
    int lit = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            const std::uint8_t value = image.PixelAt(x, y)[0];
            ASSERT_TRUE(value == 0 || value == 128) << x << "," << y << " = " << int(value);
            lit += value == 128;
        }
    }
    // The rectangle alone lights 256 pixels at most, so more than that proves that the polygon was
    // drawn too.
    EXPECT_GT(lit, 16 * 16);
}

TEST(SoftwareRasterizer, SamplesTexturesWithFlippedUvs) {
    const std::uint8_t pixels[] = {255, 0, 0, 255, 0, 0, 255, 255};  // red | blue
    const TextureId texture = TextureStore::Create(2, 1, pixels);
    DrawList list;
    // The texture rectangle starts at u = 1 and has the width -1, so the left half of the image
    // reads the blue texel and the right half the red one.
    list.Image(texture, {0, 0, 10, 10}, Color::White(), {1, 0, -1, 1});  // mirrored
    PixelImage image;
    RasterizeDrawList(list, Color::Black(), 10, 10, image);
    EXPECT_TRUE(SameColor({0, 0, 1, 1}, image.ColorAt(2, 5)));
    EXPECT_TRUE(SameColor({1, 0, 0, 1}, image.ColorAt(7, 5)));
    TextureStore::Release(texture);
}

TEST(SoftwareRasterizer, ReleasedTexturesDrawNothing) {
    const std::uint8_t pixels[] = {255, 255, 255, 255};
    const TextureId texture = TextureStore::Create(1, 1, pixels);
    // Released before the list is drawn: the command still carries the id, but there is no longer
    // a texture behind it.
    TextureStore::Release(texture);
    DrawList list;
    list.Image(texture, {0, 0, 4, 4}, Color::White());
    PixelImage image;
    RasterizeDrawList(list, Color::Black(), 4, 4, image);
    EXPECT_TRUE(SameColor(Color::Black(), image.ColorAt(2, 2)));
}

TEST(SoftwareRasterizer, AppliesBlendModesAndMaterialEffects) {
    DrawList list;
    list.FillRect({0, 0, 10, 10}, {0.5f, 0, 0, 1});
    list.SetBlendMode(BlendMode::Additive);
    // Added to the red below: 0.5 + 0.25 = 0.75 in red and 0 + 0.5 in green.
    list.FillRect({0, 0, 10, 10}, {0.25f, 0.5f, 0, 1});
    list.SetBlendMode(BlendMode::Alpha);
    list.SetEffect({1.0f, 0.0f});  // fully grey
    // Pure red turns into its luminance, 0.299, in all three channels.
    list.FillRect({10, 0, 10, 10}, {1, 0, 0, 1});
    list.SetEffect({0.0f, 1.0f});  // doubled
    list.FillRect({20, 0, 10, 10}, {0.25f, 0.25f, 0.25f, 1});
    PixelImage image;
    RasterizeDrawList(list, Color::Black(), 30, 10, image);
    EXPECT_TRUE(SameColor({0.75f, 0.5f, 0, 1}, image.ColorAt(5, 5)));
    EXPECT_TRUE(SameColor({0.299f, 0.299f, 0.299f, 1}, image.ColorAt(15, 5)));
    EXPECT_TRUE(SameColor({0.5f, 0.5f, 0.5f, 1}, image.ColorAt(25, 5)));
}

}  // namespace
}  // namespace engine::test
