/*
 * Drives a camera rig through zooming, following, focusing and shaking, and checks where its
 * transforms end up and which commands it refuses. The rig is three nested objects: the outermost
 * carries the controller and follows the target, its child moves in depth, and the innermost holds
 * the camera and shakes. Each test builds a rig, gives a command and steps time past the end of
 * the motion before reading positions. Commands given while another runs are the main concern,
 * since they are dropped, redirected or let through depending on what is running. Refusals are
 * partly visible as warnings, which a log listener collects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/util/Log.h"
#include "player/CameraController.h"
#include "player_test_scene.h"
#include "support/WorldFixture.h"

namespace {

using ZoomTarget = CameraTypes::CameraZoomTarget;
using Flags = CameraTypes::ConfigurationFlags;

// Tests spell out other combinations as numbers: 2 | 4 leaves following out, and the bounds test
// adds 16 to this value.
constexpr int kAllFlags = 2 | 4 | 8;  // zoom, shake, follow

// The messages logged while it lives.
class LogLines {
public:
    LogLines() {
        id_ = engine::Log::AddCallback([this](std::string_view text, std::string_view, engine::LogType type) {
            // Ordinary messages are skipped, so the list holds warnings and whatever else is not
            // plain logging.
            if (type != engine::LogType::Log)
                lines.emplace_back(text);
        });
    }
    // The callback holds a pointer to this object, so it has to be removed before the object goes,
    // or the next message would be written into freed memory.
    ~LogLines() { engine::Log::RemoveCallback(id_); }
    // Looks for a part of a line, so a test may leave out the beginning of a message.
    bool Has(const std::string& text) const {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }
    std::vector<std::string> lines;

private:
    int id_ = 0;
};

class CameraTest : public engine::test::WorldFixture {
protected:
    // A rig following `target` with zoom rows of the given priorities.
    CameraController* MakeRig(int flags = kAllFlags, engine::Transform* target = nullptr) {
        engine::GameObject* rig = engine::GameObject::Create("Camera Rig");
        // The rig stays inactive while its fields are filled in and is switched on at the end, so
        // the controller starts up with its transforms, target and zoom rows in place.
        rig->SetActive(false);
        engine::GameObject* zoom = engine::GameObject::Create("Zoom", &rig->transform());
        engine::GameObject* shake = engine::GameObject::Create("Shake", &zoom->transform());
        shake->SetTag("MainCamera");
        shake->AddComponent<engine::Camera>();
        auto* camera = rig->AddComponent<CameraController>();
        camera->_configurationFlags = static_cast<Flags>(flags);
        camera->_cameraZoomTransform = &zoom->transform();
        camera->_cameraShakeTransform = &shake->transform();
        camera->_followTargetTransform = target;
        camera->_initialZoomTarget = ZoomTarget::Player_Normal;
        // Each row gives the depth, the priority and the duration in seconds. Depths are negative:
        // the further below zero, the further away the camera is. Player_Walking has the highest
        // priority with 3 and Player_Inactive the lowest with 0.
        camera->_cameraZoomTargetDictionary = {
            {ZoomTarget::Player_Normal, {-60.0f, 1, 0.5f}},
            {ZoomTarget::Player_Walking, {-80.0f, 3, 0.5f}},
            {ZoomTarget::Player_Inactive, {-40.0f, 0, 0.5f}},
            {ZoomTarget::WorldObject_Interacting, {-100.0f, 2, 0.25f}},
        };
        rig->SetActive(true);
        // Points to the zoom object of the newest rig. Depth reads through it, so MakeRig has to
        // come first.
        zoom_ = &zoom->transform();
        return camera;
    }
    engine::Transform* Target(engine::Vector2 at = {}) {
        engine::GameObject* target = engine::GameObject::Create("Target");
        target->transform().SetPosition({at.x, at.y, 0.0f});
        return &target->transform();
    }
    // The depth is local to the rig, so following a target does not change it.
    float Depth() const { return zoom_->LocalPosition().z; }

    engine::Transform* zoom_ = nullptr;
};

TEST_F(CameraTest, StartsAtTheInitialZoomOnItsTargetAndFollowsWithinTheBounds) {
    engine::Transform* target = Target({20.0f, 0.0f});
    CameraController* camera = MakeRig(kAllFlags | 16, target);
    EXPECT_FLOAT_EQ(Depth(), -60.0f);
    EXPECT_FLOAT_EQ(camera->transform().Position().x, 20.0f) << "reset onto the target";

    // The limits are distances from the origin and apply to both axes: x may run from 10 - 5 = 5
    // to 15 and y from -5 to 5. A target at (40, -30) therefore holds the camera at (15, -5).
    camera->_cameraBoundingOrigin = {10.0f, 0.0f};
    camera->_cameraBoundingDistanceFromOrigin = {-5.0f, 5.0f};
    target->SetPosition({40.0f, -30.0f, 0.0f});
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(camera->transform().Position().x, 15.0f);
    EXPECT_FLOAT_EQ(camera->transform().Position().y, -5.0f);
}

TEST_F(CameraTest, WithoutFollowingTheFollowCallsDoNothing) {
    engine::Transform* target = Target({5.0f, 5.0f});
    // Zoom and shake are on but following is off, and no target is given, so a target that shows
    // up later could only come from the calls below.
    CameraController* camera = MakeRig(2 | 4);
    camera->SetCameraOffset({3.0f, 3.0f});
    camera->SetFollowTarget(target, true);
    camera->SetFollowSmoothingRate(0.9f);
    // The whole command is dropped, its zoom included, although zooming by itself is switched on
    // in this rig.
    camera->StartCameraZoomAndFollow(target, ZoomTarget::Player_Walking, 200.0f, engine::Ease::Linear);
    EXPECT_EQ(camera->FollowTarget(), nullptr);
    EXPECT_FLOAT_EQ(camera->_targetPositionOffset.x, 0.0f);
    // 0.125 is the rate the controller starts with, so the 0.9 passed above was not taken over.
    EXPECT_FLOAT_EQ(camera->_smoothingRate, 0.125f);
    EXPECT_FALSE(camera->CameraIsZooming());
}

TEST_F(CameraTest, AnimatedZoomRefusesTheCurrentTargetAndASecondZoomWithItsWarnings) {
    CameraController* camera = MakeRig();
    LogLines log;
    // The rig already starts at Player_Normal, so there is nothing to animate. The command is
    // refused with a warning and no zoom begins.
    camera->StartCameraZoom(ZoomTarget::Player_Normal, engine::Ease::Linear, 0.5f);
    EXPECT_TRUE(
        log.Has("CameraController: Camera zoom target is same as current target - new zoom command ignored"));
    EXPECT_FALSE(camera->CameraIsZooming());

    camera->StartCameraZoom(ZoomTarget::Player_Walking, engine::Ease::Linear, 0.5f);
    // Given while the zoom to Player_Walking is running. It is dropped and not queued: after 0.6
    // s, longer than the 0.5 s of the zoom, the camera is at -80 and stays with the first target.
    camera->StartCameraZoom(ZoomTarget::Player_Inactive, engine::Ease::Linear, 0.5f);
    EXPECT_TRUE(log.Has("CameraController: Camera is currently zooming - new zoom command ignored"));
    StepSeconds(0.6f);
    EXPECT_FALSE(camera->CameraIsZooming());
    EXPECT_EQ(camera->CurrentZoomTarget(), ZoomTarget::Player_Walking);
    EXPECT_FLOAT_EQ(Depth(), -80.0f);

    // The rig has no row for this target. The animated and the immediate command both look the row
    // up first and report the missing name instead of moving.
    camera->StartCameraZoom(ZoomTarget::GameIntro_ZoomIn, engine::Ease::Linear, 0.5f);
    EXPECT_TRUE(
        log.Has("CameraController: GameIntro_ZoomIn does not exist in the Camera Zoom Target Dictionary."));
    camera->SetCameraZoom(ZoomTarget::GameIntro_ZoomOut);
    EXPECT_TRUE(log.Has("GameIntro_ZoomOut does not exist in the Camera Zoom Target Dictionary."));
}

TEST_F(CameraTest, ZoomAndFollowTakesTheLargerOfTheRangeAndTheScaledOffset) {
    struct Case {
        float range;
        float offset;
        float depth;
    };
    // The camera goes to whichever depth is further away. A range of -60 with an offset of 80
    // gives -80, with an offset of 40 it stays at -60, and -100 with 120 gives -120.
    for (const Case& c :
         {Case{-60.0f, 80.0f, -80.0f}, Case{-60.0f, 40.0f, -60.0f}, Case{-150.0f, 80.0f, -150.0f},
          Case{-200.0f, 80.0f, -200.0f}, Case{-100.0f, 120.0f, -120.0f}}) {
        SCOPED_TRACE(testing::Message() << "range " << c.range << " offset " << c.offset);
        engine::Transform* target = Target();
        CameraController* camera = MakeRig(kAllFlags, target);
        // Replaces the row before the command reads it. Its priority of 0 is below that of the
        // current target, which does not matter here because no zoom is running.
        camera->_cameraZoomTargetDictionary[ZoomTarget::Player_Inactive] = {c.range, 0, 0.5f};
        camera->StartCameraZoomAndFollow(target, ZoomTarget::Player_Inactive, c.offset, engine::Ease::Linear);
        StepSeconds(0.6f);
        EXPECT_NEAR(Depth(), c.depth, 1e-3f);
        EXPECT_EQ(camera->CurrentZoomTarget(), ZoomTarget::Player_Inactive);
        // Removes the rig and lets a frame pass, so that the next case starts with a single
        // controller in the world.
        engine::World::Get().Destroy(&camera->gameObject());
        StepFrames(1);
    }
}

// The second request has priority 0 in both halves, so the outcome depends on the zoom already
// running. One that climbs from priority 1 to 3 is left to finish, and one that falls from 3 to 1
// is redirected.
TEST_F(CameraTest, ZoomAndFollowKeepsAHigherPriorityZoomAndRetargetsALowerOne) {
    engine::Transform* target = Target();
    CameraController* camera = MakeRig(kAllFlags, target);
    // Towards priority 3 from priority 1: another request waits.
    camera->StartCameraZoomAndFollow(target, ZoomTarget::Player_Walking, 0.0f, engine::Ease::Linear);
    camera->StartCameraZoomAndFollow(target, ZoomTarget::Player_Inactive, 0.0f, engine::Ease::Linear);
    StepSeconds(0.6f);
    EXPECT_EQ(camera->CurrentZoomTarget(), ZoomTarget::Player_Walking);
    EXPECT_FLOAT_EQ(Depth(), -80.0f);

    // Towards priority 1 from priority 3: the running tween takes the new goal.
    camera->StartCameraZoomAndFollow(target, ZoomTarget::Player_Normal, 0.0f, engine::Ease::Linear);
    // A few frames leave the zoom to -60 unfinished, so the next request meets a running tween. It
    // must then end at -40 without having stopped at the earlier goal.
    StepFrames(3);
    camera->StartCameraZoomAndFollow(target, ZoomTarget::Player_Inactive, 0.0f, engine::Ease::Linear);
    StepSeconds(0.6f);
    EXPECT_FALSE(camera->CameraIsZooming());
    EXPECT_EQ(camera->CurrentZoomTarget(), ZoomTarget::Player_Inactive);
    EXPECT_NEAR(Depth(), -40.0f, 1e-3f);
}

TEST_F(CameraTest, AFocusThatCutsAZoomShortLeavesLaterZoomsWorking) {
    engine::Transform* target = Target();
    CameraController* camera = MakeRig(kAllFlags, target);
    camera->StartCameraZoomAndFollow(target, ZoomTarget::Player_Walking, 0.0f, engine::Ease::Linear);
    // Leaves the zoom well short of its 0.5 s, so the focus has something to cut.
    StepFrames(3);
    ASSERT_TRUE(camera->CameraIsZooming());

    engine::Transform* point = Target({30.0f, 10.0f});
    camera->StartCameraFocusAndReturn(point, ZoomTarget::WorldObject_Interacting, 0.2f, 0.2f, 0.0f, true,
                                      false, 0.0f, engine::Ease::Linear);
    EXPECT_TRUE(camera->CameraIsFocusing());
    // If the cut zoom still counted as running, later zooms would be held back for good, because
    // its tween no longer exists to finish it. The commands at the end of the test rely on this.
    EXPECT_FALSE(camera->CameraIsZooming()) << "the cut zoom no longer counts as running";
    // The focus must leave the smoothing rate at its starting value, or following would behave
    // differently afterwards.
    EXPECT_FLOAT_EQ(camera->_smoothingRate, 0.125f);
    // At 0.3 s the camera has arrived and not yet left the point. Another 0.5 s covers the rest of
    // the focus and the way back.
    StepSeconds(0.3f);
    EXPECT_NEAR(zoom_->Position().x, 30.0f, 1e-3f) << "at the point of interest";
    StepSeconds(0.5f);
    EXPECT_FALSE(camera->CameraIsFocusing());

    camera->StartCameraZoomAndFollow(target, ZoomTarget::Player_Inactive, 0.0f, engine::Ease::Linear);
    StepSeconds(0.6f);
    EXPECT_FALSE(camera->CameraIsZooming());
    EXPECT_EQ(camera->CurrentZoomTarget(), ZoomTarget::Player_Inactive);
    EXPECT_NEAR(Depth(), -40.0f, 1e-3f);
}

TEST_F(CameraTest, AFocusLocksThePlayerOnlyWhenAskedAndASecondFocusWaits) {
    CameraController* camera = MakeRig();
    PlayerController* player = player_test::MakePlayer();
    engine::Transform* first = Target({10.0f, 0.0f});
    engine::Transform* second = Target({-10.0f, 0.0f});
    camera->StartCameraFocusAndReturn(first, ZoomTarget::WorldObject_Interacting, 0.2f, 0.2f, 0.0f, true,
                                      true, 0.0f, engine::Ease::Linear);
    EXPECT_TRUE(player->MovementIsLocked());
    // Asked for while the first focus is running, so it is ignored. It must neither pull the
    // camera to -10 nor, by not asking for a lock, release the player.
    camera->StartCameraFocusAndReturn(second, ZoomTarget::WorldObject_Interacting, 0.2f, 0.2f, 0.0f, true,
                                      false, 0.0f, engine::Ease::Linear);
    StepSeconds(0.3f);
    EXPECT_NEAR(zoom_->Position().x, 10.0f, 1e-3f) << "the second focus was ignored";
    StepSeconds(0.5f);
    EXPECT_FALSE(camera->CameraIsFocusing());
    EXPECT_FALSE(player->MovementIsLocked());

    // The argument is not the wanted state: the player is locked after this call, as the last
    // check shows. This lock belongs to the test and not to a focus.
    player->LockMovement(false);
    // This focus does not ask for the lock, so its end must leave the lock from elsewhere alone.
    // Unlocking is tied to having locked.
    camera->StartCameraFocusAndReturn(second, ZoomTarget::WorldObject_Interacting, 0.1f, 0.1f, 0.0f, true,
                                      false, 0.0f, engine::Ease::Linear);
    StepSeconds(0.6f);
    EXPECT_TRUE(player->MovementIsLocked()) << "a focus that did not lock the player does not unlock it";
}

TEST_F(CameraTest, AShakeWarnsUnlessItOverwritesAndEndsAtRest) {
    CameraController* camera = MakeRig();
    LogLines log;
    camera->ShakeCamera(0.5f, 2.0f, false);
    StepFrames(3);
    // Comes while the first shake is running and does not ask to overwrite it, so it only produces
    // the warning.
    camera->ShakeCamera(0.5f, 2.0f, false);
    EXPECT_TRUE(
        log.Has("CameraController: Camera is currently shaking - to overwrite the shake please set "
                "overwriteShake to true in your ShakeCamera call"));
    // The overwriting shake lasts 0.2 s and is over after the 0.3 s below. The first one, at 0.5
    // s, would still be running then, so the check also shows that it was replaced.
    camera->ShakeCamera(0.2f, 1.0f, true);
    EXPECT_TRUE(camera->CameraIsShaking());
    StepSeconds(0.3f);
    EXPECT_FALSE(camera->CameraIsShaking());
    // A shake moves the innermost object away from its place. It must end at exactly zero, or each
    // shake would leave the view a little further off.
    const engine::Vector3 rest = camera->_cameraShakeTransform->LocalPosition();
    EXPECT_FLOAT_EQ(rest.x, 0.0f);
    EXPECT_FLOAT_EQ(rest.y, 0.0f);
}

}  // namespace
