/*
 * Checks pivot changes and anchor presets on a live RectTransform. CreateRect makes a fresh
 * rectangle inside the world that WorldFixture provides, a test calls extension functions on it,
 * and the result is read back from the rectangle or its Transform. The pivot tests compare
 * positions before and after, so they don't depend on where the rectangle starts.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "foundation/extensions/RectTransformExtension.h"
#include "support/WorldFixture.h"

namespace {

class RectTransformExtensionTest : public engine::test::WorldFixture {
protected:
    // The sides differ, so a mix-up of width and height shows in the offsets. The pivot keeps its
    // default, which the expected offsets take to be the centre, (0.5, 0.5).
    engine::ui::RectTransform& CreateRect() {
        engine::GameObject* object = engine::GameObject::Create("Panel");
        auto* rect = object->AddComponent<engine::ui::RectTransform>();
        rect->SetSizeDelta({100.0f, 50.0f});
        return *rect;
    }
};

TEST_F(RectTransformExtensionTest, SetPivotKeepsTheRectangleInPlace) {
    engine::ui::RectTransform& rect = CreateRect();
    const engine::Vector3 before = rect.transform().LocalPosition();
    RectTransformExtension::SetPivot(rect, {0.0f, 0.0f});
    const engine::Vector3 after = rect.transform().LocalPosition();
    // The pivot moves by (-0.5, -0.5), so the position has to move by -0.5 * 100 = -50 and -0.5 *
    // 50 = -25 for the rectangle to stay put.
    EXPECT_NEAR(after.x - before.x, -50.0f, 1e-4f);
    EXPECT_NEAR(after.y - before.y, -25.0f, 1e-4f);
    EXPECT_EQ(rect.Pivot(), engine::Vector2(0.0f, 0.0f));
}

TEST_F(RectTransformExtensionTest, SetPivotFollowsTheWorldRotationAndScale) {
    engine::ui::RectTransform& rect = CreateRect();
    // Only x is doubled, so the offset has to be scaled before it is rotated; the other order
    // would give -50 on the y axis.
    rect.transform().SetLocalScale({2.0f, 1.0f, 1.0f});
    rect.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    const engine::Vector3 before = rect.transform().LocalPosition();
    RectTransformExtension::SetPivot(rect, {0.0f, 0.5f});
    const engine::Vector3 after = rect.transform().LocalPosition();
    // dx = 0.5 * 100 * 2 = 100, turned a quarter: the position moves down the y axis.
    EXPECT_NEAR(after.x - before.x, 0.0f, 1e-3f);
    EXPECT_NEAR(after.y - before.y, -100.0f, 1e-3f);
}

TEST_F(RectTransformExtensionTest, AnchorPresetsSetBothCorners) {
    struct Case {
        void (*preset)(engine::ui::RectTransform&);
        engine::Vector2 min;
        engine::Vector2 max;
    };
    const Case cases[] = {
        {RectTransformExtension::SetTopLeftAnchor, {0, 1}, {0, 1}},
        {RectTransformExtension::SetTopCenterAnchor, {0.5f, 1}, {0.5f, 1}},
        {RectTransformExtension::SetTopRightAnchor, {1, 1}, {1, 1}},
        {RectTransformExtension::SetTopStretchAnchor, {0, 1}, {1, 1}},
        {RectTransformExtension::SetMiddleLeftAnchor, {0, 0.5f}, {0, 0.5f}},
        {RectTransformExtension::SetMiddleCenterAnchor, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {RectTransformExtension::SetMiddleRightAnchor, {1, 0.5f}, {1, 0.5f}},
        {RectTransformExtension::SetMiddleStretchAnchor, {0, 0.5f}, {1, 0.5f}},
        {RectTransformExtension::SetBottomLeftAnchor, {0, 0}, {0, 0}},
        {RectTransformExtension::SetBottomCenterAnchor, {0.5f, 0}, {0.5f, 0}},
        {RectTransformExtension::SetBottomRightAnchor, {1, 0}, {1, 0}},
        {RectTransformExtension::SetBottomStretchAnchor, {0, 0}, {1, 0}},
        {RectTransformExtension::SetStretchLeftAnchor, {0, 0}, {0, 1}},
        {RectTransformExtension::SetStretchCenterAnchor, {0.5f, 0}, {0.5f, 1}},
        {RectTransformExtension::SetStretchRightAnchor, {1, 0}, {1, 1}},
        {RectTransformExtension::SetStretchStretchAnchor, {0, 0}, {1, 1}},
    };
    // One rectangle goes through the whole table, so each preset has to write both corners in
    // full: a corner left alone would keep the value of the row before.
    engine::ui::RectTransform& rect = CreateRect();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        cases[i].preset(rect);
        EXPECT_EQ(rect.AnchorMin(), cases[i].min) << "preset " << i;
        EXPECT_EQ(rect.AnchorMax(), cases[i].max) << "preset " << i;
    }
}

}  // namespace
