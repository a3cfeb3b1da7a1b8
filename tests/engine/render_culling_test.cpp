#include <gtest/gtest.h>

#include <cstdint>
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

// Fields set by name (scene tools) change a resting renderer as its setters do: here a new
// sprite, wider than the old one, reaches into the view from outside it.
TEST_F(RenderCulling, AResterWhoseSpriteIsSetByNameIsDrawnWithIt) {
    SpriteDefinition wide;
    wide.name = "TestWideBlue";
    wide.size = {8, 1};
    wide.color = kBlue;
    SpriteLibrary::Register(wide);
    SpriteRenderer* swapped = AddSprite("Swapped by name", {-6, 0, 0}, Color::White());
    Settle();
    ASSERT_EQ(Resting(), 1u);
    ASSERT_FALSE(swapped->IsVisible());

    ReadContext context;
    ASSERT_TRUE(swapped->SetFieldJson("Sprite", Json("TestWideBlue"), context));
    const PixelImage pixels = DrawFrame();
    EXPECT_TRUE(swapped->IsVisible());
    EXPECT_TRUE(SameColor(kBlue, PixelAtWorld(pixels, {-3, 0})));
}

// Culling keeps the resting renderers it found near the view while the view stays in the same
// cells; a renderer that never rests leaving before them moves them to other slots.
TEST_F(RenderCulling, RestersStayDrawnWhenAnEarlierMovingRendererLeaves) {
    SpriteRenderer* moving = AddSprite("Moving", {0, -5, 0}, kRed);
    SpriteRenderer* left = AddSprite("Left", {-2, 0, 0}, kBlue);
    SpriteRenderer* right = AddSprite("Right", {2, 0, 0}, kBlue);
    for (int frame = 0; frame < 20; ++frame) {
        moving->transform().SetPosition({0, (frame % 2) ? -5.0f : -6.0f, 0});
        DrawFrame();
    }
    ASSERT_EQ(Resting(), 2u);
    world().Destroy(&moving->gameObject());
    for (int frame = 0; frame < 3; ++frame) {
        DrawFrame();
        EXPECT_EQ(RenderSystem::Get().LastFrame().Commands().size(), 2u) << frame;
        EXPECT_TRUE(left->IsVisible() && right->IsVisible()) << frame;
    }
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

// Culling looks at the renderers not at rest and at those resting near the view apart, and
// merges them: the frame must still see them in registration order (the order of enabling),
// which decides the order of equal draws and of visibility callbacks.
TEST_F(RenderCulling, AwakeAndRestingRenderersComeInRegistrationOrder) {
    std::vector<SpriteRenderer*> sprites;
    for (int i = 0; i < 6; ++i)
        sprites.push_back(AddSprite("S" + std::to_string(i), {static_cast<float>(i) - 2.5f, 0, 0}, kRed));
    // The odd ones move every frame and never rest; the even ones stay still.
    int frame = 0;
    auto step = [&] {
        ++frame;
        for (size_t i = 1; i < sprites.size(); i += 2)
            sprites[i]->gameObject().transform().SetPosition(
                {static_cast<float>(i) - 2.5f, (frame % 2) ? 0.5f : 0.0f, 0});
        DrawFrame();
    };
    auto submitted = [] {
        std::vector<std::int64_t> ids;
        for (const DrawCommand& command : RenderSystem::Get().LastFrame().Commands())
            ids.push_back(command.key.tiebreak);
        return ids;
    };
    for (int i = 0; i < 20; ++i)
        step();
    ASSERT_EQ(Resting(), 3u);

    // Enabling again puts a renderer last, resting or moving.
    sprites[2]->SetEnabled(false);
    sprites[2]->SetEnabled(true);
    sprites[1]->SetEnabled(false);
    sprites[1]->SetEnabled(true);
    std::vector<std::int64_t> expected;
    for (const size_t i : {0u, 3u, 4u, 5u, 2u, 1u})
        expected.push_back(sprites[i]->InstanceId());
    for (int i = 0; i < 20; ++i) {
        step();
        ASSERT_EQ(submitted(), expected) << "frame " << i;
    }
    EXPECT_EQ(Resting(), 3u) << "the one enabled again rests once more";
}

// Renderers come to rest, wake, leave and come back in every combination while the camera
// and the renderers move; each frame must flag and draw exactly those whose box is in view.
TEST_F(RenderCulling, EveryFrameFlagsExactlyTheRenderersInView) {
    struct Tracked {
        SpriteRenderer* sprite = nullptr;
        bool moves = false;
    };
    std::vector<Tracked> tracked;
    auto add = [&](float x, float y, bool moves) {
        const std::string name = "T" + std::to_string(tracked.size());
        tracked.push_back({AddSprite(name, {x, y, 0}, kRed), moves});
    };
    auto destroy = [&](size_t i) {
        world().Destroy(&tracked[i].sprite->gameObject());
        tracked[i].sprite = nullptr;
    };
    for (int i = 0; i < 4; ++i) {
        add(static_cast<float>(i) - 1.5f, 5, false);       // still, in view
        add(50.0f + static_cast<float>(i) * 3, 0, false);  // still, far off
        add(0, static_cast<float>(i) * 2 - 8, true);       // in and out of view
    }
    float cameraX = 0;
    for (int frame = 0; frame < 70; ++frame) {
        for (size_t i = 0; i < tracked.size(); ++i) {
            if (tracked[i].sprite && tracked[i].moves) {
                const bool out = (frame / 5 + static_cast<int>(i)) % 2 == 1;
                const Vector3 at = tracked[i].sprite->transform().Position();
                tracked[i].sprite->transform().SetPosition({out ? cameraX + 60 : cameraX, at.y, 0});
            }
        }
        switch (frame) {
            case 15:  // a visible resting one and a moving one go; two far resting ones switch off
                destroy(0);
                destroy(2);
                tracked[4].sprite->SetEnabled(false);
                tracked[7].sprite->SetEnabled(false);
                break;
            case 20:
                for (int i = 0; i < 10; ++i)
                    add(static_cast<float>(i) - 4.5f, -5, i % 3 == 0);
                break;
            case 28:  // most of them go at once, so the next one to come closes up the list
                for (size_t i = 0; i < tracked.size(); ++i)
                    if (tracked[i].sprite && i % 4 != 3)
                        destroy(i);
                world().FlushDestructions();
                add(2, 2, false);
                add(-2, 2, true);
                break;
            case 40:
                tracked[7].sprite->SetEnabled(true);
                cameraX = 50;  // the far still ones come into view
                LookAt(cameraX, 0);
                break;
            case 55:
                for (Tracked& t : tracked)
                    if (t.sprite && !t.moves)
                        t.sprite->transform().SetPosition(t.sprite->transform().Position() +
                                                          Vector3{0, 30, 0});
                break;
            default:
                break;
        }
        DrawFrame();
        const Bounds view = camera_->ViewBounds();
        size_t inView = 0;
        for (size_t i = 0; i < tracked.size(); ++i) {
            SpriteRenderer* sprite = tracked[i].sprite;
            if (!sprite || !sprite->IsActiveAndEnabled())
                continue;
            Bounds box;
            ASSERT_TRUE(sprite->GetWorldBounds(box));
            const bool expected = view.Intersects2D(box);
            inView += expected;
            EXPECT_EQ(sprite->IsVisible(), expected) << "frame " << frame << ", renderer " << i;
        }
        EXPECT_EQ(RenderSystem::Get().LastFrame().Commands().size(), inView) << "frame " << frame;
    }
}

}  // namespace
}  // namespace engine::test
