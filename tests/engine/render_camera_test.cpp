/*
 * Exercises the camera and what depends on its view: the visible half height, conversion between
 * world and screen points, the choice of main camera, and the visibility of boxes, sprites and
 * culling spheres. Tests start from the fixture's camera, whose view the expected numbers put at x
 * from -5 to 5 and y from -10 to 10, seen from 10 units away. They then move, zoom, reparent or
 * disable it in place. Sprite and sphere visibility is read after StepFrames, because a moved
 * camera shows up there only with the next frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/render/CullingGroup.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

using RenderCamera = RenderFixture;

// One camera set-up and the half height, in world units, that it must give; fieldOfView is the
// full vertical angle in degrees.
struct HalfHeightCase {
    float fieldOfView;
    float cameraZ;
    float expected;
};

TEST_F(RenderCamera, VisibleHalfHeightIsDistanceTimesTanOfHalfTheFieldOfView) {
    const HalfHeightCase cases[] = {
        {90.0f, -10.0f, 10.0f},
        {60.0f, -30.0f, 30.0f * std::tan(std::numbers::pi_v<float> / 6.0f)},
        {40.0f, -75.0f, 75.0f * std::tan(20.0f * std::numbers::pi_v<float> / 180.0f)},
        {90.0f, 12.0f, 12.0f},  // behind or in front: the distance to the plane counts
    };
    for (const HalfHeightCase& c : cases) {
        camera_->SetFieldOfView(c.fieldOfView);
        // x and y must not affect the result, only the distance to the plane z = 0: 90 degrees at
        // z = -10 gives 10 * tan(45 degrees) = 10.
        cameraObject_->transform().SetPosition({3, -2, c.cameraZ});
        EXPECT_NEAR(camera_->OrthographicHalfHeight(), c.expected, 1e-4f)
            << c.fieldOfView << " " << c.cameraZ;
        EXPECT_NEAR(camera_->OrthographicHalfWidth(), c.expected * kWidth / kHeight, 1e-4f);
    }
}

TEST_F(RenderCamera, ZoomingByMovingAChildAlongTheViewAxisChangesTheView) {
    // The rig at depth 0, the camera on a zoom child, as the game's rig does.
    GameObject* rig = GameObject::Create("Rig");
    rig->transform().SetPosition({5, 5, 0});
    cameraObject_->transform().SetParent(&rig->transform(), false);
    // The rig sits at {5, 5, 0}, so this puts the camera at world z = -20, and its distance to the
    // plane is 20.
    cameraObject_->transform().SetLocalPosition({0, 0, -20});
    EXPECT_NEAR(camera_->OrthographicHalfHeight(), 20.0f, 1e-4f);
    cameraObject_->transform().SetLocalPosition({0, 0, -5});
    EXPECT_NEAR(camera_->OrthographicHalfHeight(), 5.0f, 1e-4f);
    // The rig's position lies on the view axis, so it must land mid-screen however far the camera
    // is zoomed.
    const Vector3 centre = camera_->WorldToScreenPoint({5, 5, 0});
    EXPECT_NEAR(centre.x, kWidth / 2.0f, 1e-3f);
    EXPECT_NEAR(centre.y, kHeight / 2.0f, 1e-3f);
}

TEST_F(RenderCamera, WorldAndScreenPointsRoundTripWithTopLeftOrigin) {
    // Screen y grows downward: a point above the camera is nearer the top.
    const Vector3 above = camera_->WorldToScreenPoint({0, 5, 0});
    // The view shows 10 pixels per unit: y = 5 is 5 units below the top edge at 10, hence 50
    // pixels. z holds the distance from the camera, not a world depth.
    EXPECT_NEAR(above.x, 50.0f, 1e-3f);
    EXPECT_NEAR(above.y, 50.0f, 1e-3f);
    EXPECT_NEAR(above.z, 10.0f, 1e-4f);
    // The z passed in is a distance too, so 10 from a camera at z = -10 comes back as world z = 0.
    const Vector3 topLeft = camera_->ScreenToWorldPoint({0, 0, 10});
    EXPECT_NEAR(topLeft.x, -5.0f, 1e-4f);
    EXPECT_NEAR(topLeft.y, 10.0f, 1e-4f);
    EXPECT_NEAR(topLeft.z, 0.0f, 1e-4f);

    // Moved, zoomed and rolled: still the inverse.
    cameraObject_->transform().SetPosition({7, -3, -42});
    cameraObject_->transform().SetEulerAngles({0, 0, 30});
    camera_->SetFieldOfView(35.0f);
    for (const Vector3 world : {Vector3{0, 0, 0}, Vector3{10, -7, 0}, Vector3{-3.5f, 12.25f, 0}}) {
        // The screen point goes back whole, since its z carries the depth (42 here) that the
        // inverse needs.
        const Vector3 back = camera_->ScreenToWorldPoint(camera_->WorldToScreenPoint(world));
        EXPECT_NEAR(back.x, world.x, 1e-3f);
        EXPECT_NEAR(back.y, world.y, 1e-3f);
        EXPECT_NEAR(back.z, world.z, 1e-3f);
    }
}

TEST_F(RenderCamera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), camera_);
    GameObject* other = GameObject::Create("Other");
    other->SetTag(Camera::kMainCameraTag);
    Camera* second = other->AddComponent<Camera>();
    GameObject* untagged = GameObject::Create("Untagged");
    untagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camera_);  // creation order, not enabling order
    camera_->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    camera_->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), camera_);
    // The untagged camera stays active, so the null result also proves that it is never taken as a
    // substitute.
    cameraObject_->SetActive(false);
    other->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(RenderCamera, IsVisibleToCameraTestsBoundsAgainstTheView) {
    // The view is x in [-5, 5], y in [-10, 10].
    EXPECT_TRUE(IsVisibleToCamera({{0, 0, 0}, {0.5f, 0.5f, 0}}));
    // Bounds hold a centre and half extents: 5.4 - 0.5 = 4.9 is still inside the edge at 5, while
    // 5.6 - 0.5 = 5.1 below is not.
    EXPECT_TRUE(IsVisibleToCamera({{5.4f, 0, 0}, {0.5f, 0.5f, 0}}));  // overlaps the edge
    EXPECT_FALSE(IsVisibleToCamera({{5.6f, 0, 0}, {0.5f, 0.5f, 0}}));
    EXPECT_FALSE(IsVisibleToCamera({{0, -11, 0}, {0.5f, 0.5f, 0}}));
    cameraObject_->SetActive(false);
    EXPECT_FALSE(IsVisibleToCamera({{0, 0, 0}, {0.5f, 0.5f, 0}}));
}

TEST_F(RenderCamera, RenderersOutsideTheViewAreCulledAndReportInvisible) {
    SpriteRenderer* inView = AddSprite("InView", {0, 0, 0}, Color::White());
    SpriteRenderer* outside = AddSprite("Outside", {30, 0, 0}, Color::White());
    StepFrames(1);
    EXPECT_TRUE(inView->IsVisible());
    EXPECT_FALSE(outside->IsVisible());
    EXPECT_EQ(backend_.LastFrame().Commands().size(), 1u);
}

TEST_F(RenderCamera, CullingGroupReportsChangesOnlyAndStartsInvisible) {
    CullingGroup group;
    // Each sphere is a centre and a radius. Sphere 2 has its centre outside the view but reaches
    // back to 6 - 1.5 = 4.5, so it counts as visible.
    group.SetBoundingSpheres({{{0, 0, 0}, 1}, {{20, 0, 0}, 1}, {{6, 0, 0}, 1.5f}});
    std::vector<std::pair<int, bool>> events;
    group.OnStateChanged = [&](const CullingGroupEvent& e) {
        events.emplace_back(e.index, e.isVisible);
        EXPECT_EQ(e.HasBecomeVisible(), e.isVisible);
    };
    StepFrames(1);
    EXPECT_EQ(events, (std::vector<std::pair<int, bool>>{{0, true}, {2, true}}));
    events.clear();
    StepFrames(1);
    EXPECT_TRUE(events.empty());
    // The view now spans x from 15 to 25, so all three spheres change state, and their events
    // arrive in index order.
    cameraObject_->transform().SetPosition({20, 0, -10});
    StepFrames(1);
    EXPECT_EQ(events, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}}));
    EXPECT_TRUE(group.IsVisible(1));
    // An index past the last sphere reads as not visible.
    EXPECT_FALSE(group.IsVisible(7));
    // Sphere 1 was visible, yet dropping it sends no event; sphere 0 remains and is already
    // invisible.
    group.SetBoundingSphereCount(1);
    events.clear();
    StepFrames(1);
    EXPECT_TRUE(events.empty());  // sphere 1 is no longer tested
}

}  // namespace
}  // namespace engine::test
