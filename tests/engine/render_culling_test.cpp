#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render_fixture.h"

namespace engine::test {
namespace {

// Renderers that stay still rest in the render system's grid, which culling visits only near
// the view; whatever may change a resting renderer's box must bring it back at once.
class RenderCulling : public RenderFixture {
protected:
    static constexpr Color kRed{1, 0, 0, 1};
    static constexpr Color kBlue{0, 0, 1, 1};

    // Long enough for every still renderer to rest.
    void Settle() { StepFrames(20); }
    // Filed in the grid by this test (earlier tests' worlds are gone, but count from here).
    size_t Resting() const { return RenderSystem::Get().RestingCount() - restingBefore_; }
    const size_t restingBefore_ = RenderSystem::Get().RestingCount();

    // The view is 10 x 20 world units around the camera.
    void LookAt(float x, float y) { cameraObject_->transform().SetPosition({x, y, -10}); }
};

TEST_F(RenderCulling, StillRenderersRestAndAreDrawnWhenTheViewComesToThem) {
    SpriteRenderer* near = AddSprite("Near", {0, 0, 0}, Color::White());
    SpriteRenderer* east = AddSprite("East", {100, 0, 0}, kRed);
    SpriteRenderer* west = AddSprite("West", {-100, 40, 0}, kBlue);
    Settle();
    EXPECT_EQ(Resting(), 3u);
    EXPECT_TRUE(near->IsVisible());
    EXPECT_FALSE(east->IsVisible());
    EXPECT_FALSE(west->IsVisible());

    LookAt(100, 0);
    PixelImage pixels = DrawFrame();
    EXPECT_FALSE(near->IsVisible());
    EXPECT_TRUE(east->IsVisible());
    EXPECT_TRUE(SameColor(kRed, PixelAtWorld(pixels, {0, 0})));

    LookAt(-100, 40);
    pixels = DrawFrame();
    EXPECT_FALSE(east->IsVisible());
    EXPECT_TRUE(west->IsVisible());
    EXPECT_TRUE(SameColor(kBlue, PixelAtWorld(pixels, {0, 0})));
}

TEST_F(RenderCulling, AResterIsDrawnInTheFrameItsBoxChanges) {
    GameObject* far = GameObject::Create("Far parent");
    far->transform().SetPosition({100, 0, 0});
    SpriteRenderer* moved = AddSprite("Moved child", {100, 0, 0}, kRed, "TestSquare", &far->transform());
    SpriteRenderer* grown = AddSprite("Grown", {0, 15, 0}, kBlue);               // just above the view
    SpriteRenderer* swapped = AddSprite("Swapped", {-6, 0, 0}, Color::White());  // left of the view
    Settle();
    ASSERT_EQ(Resting(), 3u);
    ASSERT_FALSE(moved->IsVisible() || grown->IsVisible() || swapped->IsVisible());

    far->transform().SetPosition({3, 0, 0});  // the parent moves, the child with it
    grown->SetSize({1.0f, 12.0f});
    grown->SetDrawMode(SpriteDrawMode::Sliced);
    swapped->gameObject().transform().SetLocalScale({4, 1, 1});
    DrawFrame();
    EXPECT_TRUE(moved->IsVisible());
    EXPECT_TRUE(grown->IsVisible());
    EXPECT_TRUE(swapped->IsVisible());
}

TEST_F(RenderCulling, DisabledAndDestroyedRestersLeaveTheGrid) {
    SpriteRenderer* disabled = AddSprite("Disabled", {100, 0, 0}, kRed);
    SpriteRenderer* destroyed = AddSprite("Destroyed", {100, 1, 0}, kRed);
    Settle();
    ASSERT_EQ(Resting(), 2u);
    disabled->SetEnabled(false);
    world().Destroy(&destroyed->gameObject());
    world().FlushDestructions();
    EXPECT_EQ(Resting(), 0u);
    LookAt(100, 0);
    DrawFrame();
    EXPECT_TRUE(RenderSystem::Get().LastFrame().IsEmpty());
    disabled->SetEnabled(true);
    DrawFrame();
    EXPECT_TRUE(disabled->IsVisible());
}

// Renderers that leave while visible give up their place in the list of last frame's visible
// renderers at once; the others keep theirs, so culling still clears their flags when they go
// out of view, and every frame draws exactly the renderers that are left.
TEST_F(RenderCulling, VisibleRenderersLeavingKeepTheOthersBookkeeping) {
    std::vector<SpriteRenderer*> sprites;
    for (int i = 0; i < 6; ++i)
        sprites.push_back(AddSprite("S" + std::to_string(i), {static_cast<float>(i) - 3.0f, 0, 0}, kRed));
    DrawFrame();
    for (SpriteRenderer* sprite : sprites)
        ASSERT_TRUE(sprite->IsVisible());

    world().Destroy(&sprites[1]->gameObject());
    sprites[3]->SetEnabled(false);
    world().Destroy(&sprites[4]->gameObject());
    DrawFrame();
    EXPECT_EQ(RenderSystem::Get().LastFrame().Commands().size(), 3u);
    EXPECT_FALSE(sprites[3]->IsVisible()) << "a disabled renderer reads as not visible";
    for (const size_t left : {0u, 2u, 5u})
        EXPECT_TRUE(sprites[left]->IsVisible()) << left;

    LookAt(100, 0);
    DrawFrame();
    for (const size_t left : {0u, 2u, 5u})
        EXPECT_FALSE(sprites[left]->IsVisible()) << left;
    sprites[3]->SetEnabled(true);
    DrawFrame();
    EXPECT_TRUE(RenderSystem::Get().LastFrame().IsEmpty());

    LookAt(0, 0);
    DrawFrame();
    EXPECT_EQ(RenderSystem::Get().LastFrame().Commands().size(), 4u);
    for (const size_t left : {0u, 2u, 3u, 5u})
        EXPECT_TRUE(sprites[left]->IsVisible()) << left;
}

}  // namespace
}  // namespace engine::test
