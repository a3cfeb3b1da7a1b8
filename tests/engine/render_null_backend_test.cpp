#include <gtest/gtest.h>

#include "render_fixture.h"

namespace engine::test {
namespace {

// The null back end reads the render system's list of the last frame in place; once another
// back end takes over (or it goes away) it must keep that frame as it was.
class NullBackendFrames : public RenderFixture {};

TEST_F(NullBackendFrames, KeepsItsLastFrameWhenAnotherBackEndTakesOver) {
    AddSprite("Square", {0, 0, 0}, Color::White());
    DrawFrame();
    ASSERT_EQ(backend_.LastFrame().Commands().size(), 1u);

    {
        NullRenderBackend other(kWidth, kHeight);
        RenderSystem::Get().SetBackend(&other);
        AddSprite("Second", {2, 0, 0}, Color::White());
        StepFrames(1);
        EXPECT_EQ(other.LastFrame().Commands().size(), 2u);
        EXPECT_EQ(backend_.LastFrame().Commands().size(), 1u);
        PixelImage pixels;
        ASSERT_TRUE(backend_.CaptureLastFrame(pixels));
        EXPECT_TRUE(SameColor(Color::White(), PixelAtWorld(pixels, {0, 0})));
        EXPECT_TRUE(SameColor(Color::Black(), PixelAtWorld(pixels, {2, 0})));
    }
    // The destroyed back end left the render system, which draws on without it.
    EXPECT_EQ(RenderSystem::Get().Backend(), nullptr);
    StepFrames(1);
    EXPECT_EQ(backend_.LastFrame().Commands().size(), 1u);
}

TEST_F(NullBackendFrames, CopiesAListThatIsNotTheRenderSystems) {
    NullRenderBackend detached(kWidth, kHeight);
    {
        DrawList list;
        list.FillRect({0, 0, 10, 10}, Color::White());
        detached.Draw(list, Color::Black());
    }
    EXPECT_EQ(detached.LastFrame().Commands().size(), 1u);
}

}  // namespace
}  // namespace engine::test
