/*
 * Checks how sprites turn into pixels: flips, tiling against stretching, nine-slice borders, tint,
 * and images loaded from the content folder. Each drawing test registers or picks a definition,
 * changes one setting on the renderer, draws a frame and samples world positions chosen to differ
 * between the right and the wrong result. Image tests write their own PNG files into the fixture's
 * data folder and point the content folder there while loading. The sprite library, the texture
 * store and the content path are static, so the path is put back once loading is done.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/ImageFiles.h"
#include "engine/render/TextureStore.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "engine/util/LogCapture.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

class RenderSprite : public RenderFixture {};

TEST_F(RenderSprite, FlipsMirrorAroundThePivot) {
    // A right triangle with its right angle at the bottom-left, drawn 4 units wide.
    SpriteDefinition corner;
    corner.name = "TestCorner";
    corner.shape = SpriteShape::Polygon;
    // Scaled by 4, the corners lie at (-2, -2), (2, -2) and (-2, 2), so the long edge runs along x
    // + y = 0 and (1.5, 1.5) is outside. The bottom-right and top-left sample points lie right on
    // that edge, so they are sampled only after a flip.
    corner.points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}};
    SpriteLibrary::Register(corner);
    SpriteRenderer* sprite = AddSprite("Corner", {0, 0, 0}, kRed, "TestCorner");
    sprite->transform().SetLocalScale({4, 4, 1});
    const Vector2 bottomLeft{-1.5f, -1.5f}, bottomRight{1.5f, -1.5f}, topLeft{-1.5f, 1.5f};

    PixelImage pixels = DrawFrame();
    EXPECT_TRUE(SameColor(kRed, PixelAtWorld(pixels, bottomLeft)));
    EXPECT_TRUE(SameColor(Color::Black(), PixelAtWorld(pixels, {1.5f, 1.5f})));
    sprite->SetFlipX(true);
    pixels = DrawFrame();
    EXPECT_TRUE(SameColor(kRed, PixelAtWorld(pixels, bottomRight)));
    EXPECT_TRUE(SameColor(Color::Black(), PixelAtWorld(pixels, topLeft)));
    // Undone first so that the vertical flip is tested alone.
    sprite->SetFlipX(false);
    sprite->SetFlipY(true);
    pixels = DrawFrame();
    EXPECT_TRUE(SameColor(kRed, PixelAtWorld(pixels, topLeft)));
    EXPECT_TRUE(SameColor(Color::Black(), PixelAtWorld(pixels, bottomRight)));
}

TEST_F(RenderSprite, TiledShapesRepeatWhileSlicedShapesStretch) {
    SpriteDefinition dot;
    dot.name = "TestDot";
    dot.shape = SpriteShape::Circle;
    SpriteLibrary::Register(dot);
    SpriteRenderer* sprite = AddSprite("Dots", {0, 0, 0}, kRed, "TestDot");
    sprite->SetSize({3, 1});
    // For circles of radius 0.5 centred at x = -1, 0 and 1, this point is about 0.67 from the
    // nearest centres and so outside. Stretched to one ellipse of half-axes 1.5 and 0.5 it gives
    // 0.11 + 0.81 = 0.92, below 1 and so inside.
    const Vector2 betweenDots{0.5f, 0.45f};  // where two neighbouring circles leave a gap
    sprite->SetDrawMode(SpriteDrawMode::Tiled);
    PixelImage pixels = DrawFrame();
    for (const float x : {-1.0f, 0.0f, 1.0f})
        EXPECT_TRUE(SameColor(kRed, PixelAtWorld(pixels, {x, 0}))) << x;
    EXPECT_TRUE(SameColor(Color::Black(), PixelAtWorld(pixels, betweenDots)));
    sprite->SetDrawMode(SpriteDrawMode::Sliced);
    pixels = DrawFrame();
    EXPECT_TRUE(SameColor(kRed, PixelAtWorld(pixels, betweenDots)));
    // Here the same sum is 0.93 + 0.81 = 1.74, well beyond the ellipse but within the 3 by 1 box.
    EXPECT_TRUE(SameColor(Color::Black(), PixelAtWorld(pixels, {1.45f, 0.45f})));  // outside the ellipse
}

TEST_F(RenderSprite, ImageSpritesLoadFromContentAndNineSliceKeepsTheirBorders) {
    SpriteLibrary::Find("Square");  // the shipped sprites load before the content folder moves
    // A 4 x 4 image: a red frame one pixel wide around green.
    PixelImage frame(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const bool border = x == 0 || y == 0 || x == 3 || y == 3;
            std::uint8_t* p = frame.PixelAt(x, y);
            p[0] = border ? 255 : 0;
            p[1] = border ? 0 : 255;
            p[2] = 0;
            p[3] = 255;
        }
    }
    const auto content = dataFolder() / "content";
    ASSERT_TRUE(WritePngFile(frame, content / "sprites" / "images" / "render_sprite_frame.png"));
    // The image path in the JSON is relative, so the content folder has to be set before the
    // definition is read and registered.
    ContentFolder::SetPath(content);
    const SpriteDefinition& framed = SpriteLibrary::Register(SpriteLibrary::FromJson(
        "TestFrame", Json::parse(R"({"shape": "image", "image": "sprites/images/render_sprite_frame.png",
                                     "pixelsPerUnit": 4, "border": [1, 1, 1, 1]})"),
        "test"));
    ContentFolder::SetPath({});
    ASSERT_TRUE(framed.texture.IsValid());
    EXPECT_EQ(framed.size, (Vector2{1, 1}));  // 4 pixels at 4 pixels a unit

    SpriteRenderer* sprite = AddSprite("Frame", {0, 0, 0}, Color::White(), "TestFrame");
    sprite->transform().SetLocalScale({4, 2, 1});
    PixelImage pixels = DrawFrame();
    // One border pixel is 0.25 units, and the scale of 4 makes it 1 unit, covering x from -2 to
    // -1.
    EXPECT_TRUE(SameColor(kRed, PixelAtWorld(pixels, {-1.5f, 0})));  // the stretched border, a unit wide
    EXPECT_TRUE(SameColor(kGreen, PixelAtWorld(pixels, {0, 0})));

    // Scale goes back to 1 so that the 4 by 2 size comes from the draw mode alone and cannot
    // stretch the border.
    sprite->transform().SetLocalScale({1, 1, 1});
    sprite->SetDrawMode(SpriteDrawMode::Sliced);
    sprite->SetSize({4, 2});
    pixels = DrawFrame();
    // The left border now covers -2 to -1.75, so -1.9 is red and -1.5, red in the scaled drawing,
    // is green. At the top it covers 0.75 to 1, which puts 0.9 in the frame and 0.6 in the middle.
    EXPECT_TRUE(SameColor(kRed, PixelAtWorld(pixels, {-1.9f, 0})));  // the border stays a quarter unit
    EXPECT_TRUE(SameColor(kGreen, PixelAtWorld(pixels, {-1.5f, 0})));
    EXPECT_TRUE(SameColor(kRed, PixelAtWorld(pixels, {0, 0.9f})));
    EXPECT_TRUE(SameColor(kGreen, PixelAtWorld(pixels, {0, 0.6f})));
}

// A content PNG is known by its size at once and read when its pixels are first asked for; a file
// damaged after its header then logs and leaves a transparent image of the declared size.
TEST_F(RenderSprite, ContentImagesAreReadWhenTheirPixelsAreFirstWanted) {
    PixelImage written(5, 3);
    for (int x = 0; x < 5; ++x)
        written.PixelAt(x, 1)[0] = written.PixelAt(x, 1)[3] = 255;
    const auto content = dataFolder() / "content";
    ASSERT_TRUE(WritePngFile(written, content / "whole.png"));
    std::string bytes;
    ASSERT_TRUE(ReadTextFile(content / "whole.png", bytes));
    // A PNG signature takes 8 bytes and the header chunk 25, so 40 bytes hold the size and break
    // off early in the next chunk. The temporary stream closes at the end of the statement, before
    // the file is loaded.
    std::ofstream(content / "cut.png", std::ios::binary).write(bytes.data(), 40);  // the header and no more
    std::ofstream(content / "text.png", std::ios::binary) << "not an image at all";
    ContentFolder::SetPath(content);
    LogCapture log;
    const TextureId whole = TextureStore::LoadContentImage("whole.png");
    const TextureId cut = TextureStore::LoadContentImage("cut.png");
    const TextureId text = TextureStore::LoadContentImage("text.png");
    // Put back before any pixels are requested, so the later reads must not depend on the current
    // content folder.
    ContentFolder::SetPath({});

    EXPECT_FALSE(text.IsValid());
    EXPECT_EQ(log.Count(LogType::Error), 1u);  // the text alone, so far
    for (const TextureId id : {whole, cut}) {
        // The damaged file reports its size like the whole one, since nothing has needed its
        // pixels yet.
        ASSERT_TRUE(TextureStore::SizeOf(id));
        EXPECT_EQ(*TextureStore::SizeOf(id), (TextureStore::Size{5, 3}));
    }
    const TextureStore::Entry* read = TextureStore::Get(whole);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->pixels.rgba, written.rgba);
    const TextureStore::Entry* damaged = TextureStore::Get(cut);
    ASSERT_NE(damaged, nullptr);
    // A newly made image of the same size stands for the transparent fallback.
    EXPECT_EQ(damaged->pixels.rgba, PixelImage(5, 3).rgba);
    EXPECT_GE(log.Count(LogType::Error), 2u);
    TextureStore::Release(whole);
    TextureStore::Release(cut);
}

TEST_F(RenderSprite, ColourTintsTheSpriteAndUnknownSpritesDrawNothing) {
    SpriteRenderer* sprite = AddSprite("Tinted", {0, 0, 0}, {0.5f, 1, 1, 0.5f});
    PixelImage pixels = DrawFrame();
    // Red is 0.5 tint times 0.5 alpha over black, 0.25; green and blue are 1 times 0.5.
    EXPECT_TRUE(SameColor({0.25f, 0.5f, 0.5f, 1}, PixelAtWorld(pixels, {0, 0})));
    sprite->SetSprite("NoSuchSpriteAnywhere");
    StepFrames(1);
    // Looks at the submitted frame instead of a pixel, so a sprite drawn in the background colour
    // could not pass.
    EXPECT_TRUE(backend_.LastFrame().IsEmpty());
}

}  // namespace
}  // namespace engine::test
