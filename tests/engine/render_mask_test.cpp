/*
 * Checks how a sprite mask cuts a sprite, by drawing real frames and reading two pixels: one
 * inside the mask's circle and one outside it but still on the sprite. Each test changes the
 * sprite's interaction, the mask's place or its sorting range and then calls InsideOutside(),
 * which draws a new frame. A cut pixel shows the camera's black background, a kept one the red of
 * the sprite.
 */
#include <gtest/gtest.h>

#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteMask.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

constexpr Color kRed{1, 0, 0, 1};

// A 4 x 4 red sprite at the origin and a circular mask of diameter 2 at the origin.
class RenderMask : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        SpriteDefinition circle;
        circle.name = "TestCircle";
        circle.shape = SpriteShape::Circle;
        SpriteLibrary::Register(circle);
        sprite_ = AddSprite("Masked", {0, 0, 0}, kRed);
        // The unit square then spans -2 to 2 on both axes, while the mask's circle has a radius of
        // 1.
        sprite_->transform().SetLocalScale({4, 4, 1});
        GameObject* maskObject = GameObject::Create("Mask");
        maskObject->transform().SetLocalScale({2, 2, 1});
        mask_ = maskObject->AddComponent<SpriteMask>();
        mask_->SetSprite("TestCircle");
    }

    // Inside the circle, and inside the square but outside the circle.
    std::pair<Color, Color> InsideOutside() {
        // (0.2, 0.2) is about 0.28 from the centre, well within the radius of 1. (1.7, 1.7) is
        // about 2.4 away but within the sprite's half width of 2.
        const PixelImage pixels = DrawFrame();
        return {PixelAtWorld(pixels, {0.2f, 0.2f}), PixelAtWorld(pixels, {1.7f, 1.7f})};
    }

    SpriteRenderer* sprite_ = nullptr;
    SpriteMask* mask_ = nullptr;
};

TEST_F(RenderMask, InteractionNoneIgnoresTheMask) {
    const auto [inside, outside] = InsideOutside();
    EXPECT_TRUE(SameColor(kRed, inside));
    EXPECT_TRUE(SameColor(kRed, outside));
}

TEST_F(RenderMask, VisibleInsideShowsOnlyTheMaskedPart) {
    sprite_->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    const auto [inside, outside] = InsideOutside();
    EXPECT_TRUE(SameColor(kRed, inside));
    EXPECT_TRUE(SameColor(Color::Black(), outside));
}

TEST_F(RenderMask, VisibleOutsideCutsTheMaskOut) {
    sprite_->SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    const auto [inside, outside] = InsideOutside();
    EXPECT_TRUE(SameColor(Color::Black(), inside));
    EXPECT_TRUE(SameColor(kRed, outside));
}

TEST_F(RenderMask, WithoutAnActiveMaskVisibleInsideHidesAndVisibleOutsideShows) {
    mask_->gameObject().SetActive(false);
    sprite_->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    EXPECT_TRUE(SameColor(Color::Black(), InsideOutside().first));
    sprite_->SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    EXPECT_TRUE(SameColor(kRed, InsideOutside().first));
}

TEST_F(RenderMask, MaskFollowsItsTransform) {
    sprite_->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    // Now (0.2, 0.2) is about 1.84 from the circle's centre and (1.7, 1.7) about 0.28, so the two
    // pixels swap roles.
    mask_->transform().SetPosition({1.5f, 1.5f, 0});
    const auto [inside, outside] = InsideOutside();
    EXPECT_TRUE(SameColor(Color::Black(), inside));
    EXPECT_TRUE(SameColor(kRed, outside));
}

TEST_F(RenderMask, CustomRangeOnlyCutsRenderersInsideIt) {
    sprite_->SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    sprite_->SetSortingOrder(5);
    mask_->SetCustomRange("Default", 0, "Default", 4);  // (0, 4]: order 5 is above it
    EXPECT_TRUE(SameColor(kRed, InsideOutside().first));
    // The front bound, 4, belongs to the range, so the mask cuts again.
    sprite_->SetSortingOrder(4);
    EXPECT_TRUE(SameColor(Color::Black(), InsideOutside().first));
    sprite_->SetSortingOrder(0);  // the back bound itself is outside the range
    EXPECT_TRUE(SameColor(kRed, InsideOutside().first));
}

}  // namespace
}  // namespace engine::test
