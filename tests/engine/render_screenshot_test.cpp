/*
 * Renders small scenes through the fixture, saves the latest frame as an image file and reads that
 * file back, so the checks cover drawing, encoding and decoding together. Sprites are registered
 * by name first and then placed by that name, and a frame must be stepped before there is anything
 * to save. The other tests drive the failure paths: a write that stops part-way, a back end that
 * has drawn no frame, and no back end at all.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/ImageFiles.h"
#include "engine/render/Screenshot.h"
#include "engine/util/Files.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

using RenderScreenshot = RenderFixture;

TEST_F(RenderScreenshot, HeadlessScreenshotOfASmallSceneHasTheSceneInIt) {
    SpriteDefinition circle;
    circle.name = "ShotCircle";
    circle.shape = SpriteShape::Circle;
    circle.size = {4, 4};
    circle.color = {1, 0.8f, 0.2f, 1};
    SpriteLibrary::Register(circle);
    SpriteDefinition panel;
    panel.name = "ShotPanel";
    panel.shape = SpriteShape::RoundedRect;
    panel.size = {8, 3};
    panel.cornerRadius = 0.8f;
    panel.color = {0.2f, 0.5f, 0.9f, 1};
    panel.outlineColor = Color::White();
    panel.outlineWidth = 0.3f;
    SpriteLibrary::Register(panel);
    camera_->SetBackgroundColor({0.1f, 0.1f, 0.15f, 1});
    AddSprite("Panel", {0, -6, 0}, Color::White(), "ShotPanel");
    AddSprite("Sun", {0, 4, 0}, Color::White(), "ShotCircle")->SetSortingOrder(1);
    AddSprite("Box", {-2.5f, 0, 0}, {0.3f, 0.9f, 0.4f, 1})->transform().SetEulerAngles({0, 0, 45});

    StepFrames(2);
    const auto path = dataFolder() / "shots" / "scene.png";
    ASSERT_TRUE(WriteScreenshot(path));
    PixelImage pixels;
    ASSERT_TRUE(ReadImageFile(path, pixels));
    ASSERT_EQ(pixels.width, kWidth);
    ASSERT_EQ(pixels.height, kHeight);

    EXPECT_TRUE(SameColor({0.1f, 0.1f, 0.15f, 1}, PixelAtWorld(pixels, {4.5f, 9.5f})));  // background
    EXPECT_TRUE(SameColor({1, 0.8f, 0.2f, 1}, PixelAtWorld(pixels, {0, 4})));
    EXPECT_TRUE(SameColor({0.2f, 0.5f, 0.9f, 1}, PixelAtWorld(pixels, {0, -6})));
    // The panel is 3 high around y = -6, so its top edge is at -4.5 and this point lies 0.1 inside
    // it, within the 0.3 wide outline.
    EXPECT_TRUE(SameColor(Color::White(), PixelAtWorld(pixels, {0, -4.6f})));  // the panel's outline
    // A unit square reaches 0.5 above its centre, but about 0.707 once turned by 45 degrees, so a
    // point 0.6 up is covered because of the rotation.
    EXPECT_TRUE(SameColor({0.3f, 0.9f, 0.4f, 1}, PixelAtWorld(pixels, {-2.5f, 0.6f})));  // a rotated corner
    // Many distinct colours, not a blank frame.
    std::set<std::uint32_t> colours;
    // Four bytes make a pixel; the alpha byte is left out of the packed colour.
    for (size_t i = 0; i < pixels.rgba.size(); i += 4)
        colours.insert(pixels.rgba[i] << 16 | pixels.rgba[i + 1] << 8 | pixels.rgba[i + 2]);
    EXPECT_GE(colours.size(), 4u);
}

TEST_F(RenderScreenshot, AScreenshotThatCannotBeWrittenWholeIsAFailure) {
    AddSprite("Box", {0, 0, 0}, {0.3f, 0.9f, 0.4f, 1});
    StepFrames(1);
    const auto path = dataFolder() / "cut.png";
    FilesTestHooks::FailNextWriteAfterBytes(40);
    EXPECT_FALSE(WriteScreenshot(path)) << "a disk that fills up part-way";
    // The hook must be cleared before the later write to the same path, which has to succeed and
    // replace whatever the failed attempt left.
    FilesTestHooks::ClearFailure();
    // On Linux this device refuses writes with a "no space" error; platforms without it skip the
    // check.
    if (std::filesystem::exists("/dev/full")) {
        EXPECT_FALSE(WriteScreenshot("/dev/full"));
    }
    EXPECT_TRUE(WriteScreenshot(path));
    PixelImage pixels;
    EXPECT_TRUE(ReadImageFile(path, pixels));
}

TEST_F(RenderScreenshot, FailsCleanlyWithoutAFrameOrABackEnd) {
    NullRenderBackend fresh(10, 10);
    RenderSystem::Get().SetBackend(&fresh);
    EXPECT_FALSE(WriteScreenshot(dataFolder() / "none.png"));
    // This also takes the pointer to the local back end out of the render system before that
    // object goes out of scope.
    RenderSystem::Get().SetBackend(nullptr);
    EXPECT_FALSE(WriteScreenshot(dataFolder() / "none.png"));
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "none.png"));
}

}  // namespace
}  // namespace engine::test
