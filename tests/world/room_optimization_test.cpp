// The room controller's check that resumes enemies near the camera and pauses those that left.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "entities/Enemy/EnemyView.h"
#include "support/WorldFixture.h"
#include "world/rooms/RoomController.h"

namespace {

// Checks which enemies the room controller lets run, depending on their distance from the main
// camera. SetUp builds a camera and a controller with an interval of 1 and a safe distance of 30,
// and Enemy places bodies on the x axis. The test then calls OptimizationCheck with chosen time
// steps and reads both the resumed count and each enemy's CanUpdate.
class RoomOptimization : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->AddComponent<engine::Camera>();
        rooms_ = engine::GameObject::Create("RoomController")->AddComponent<RoomController>();
        rooms_->_optimizationCheckInterval = 1.0f;
        rooms_->_safeDistance = 30.0f;
        StepFrames(1);
    }

    static EnemyView& Enemy(float x) {
        // The body gets the controller's enemy layer, its position, a rigidbody and a collider
        // before the view is added.
        engine::GameObject* body = engine::GameObject::Create("Enemy");
        body->SetLayer(RoomController::kEnemyLayer);
        body->transform().SetPosition({x, 0.0f, 0.0f});
        body->AddComponent<engine::Rigidbody2D>();
        body->AddComponent<engine::CircleCollider2D>();
        return *body->AddComponent<EnemyView>();
    }

    RoomController* rooms_ = nullptr;
};

TEST_F(RoomOptimization, EnemiesNearTheCameraAreResumedOnceAnIntervalAndARoamingOneIsNotPausedWhenItLeaves) {
    EnemyView& near = Enemy(10.0f);
    EnemyView& far = Enemy(80.0f);
    // The enemies need frames to pass after being placed, so that the check works with their
    // current positions.
    StepFrames(2);
    // A step of 1 fills the interval, so the check runs: 10 lies within the safe distance of 30,
    // 80 does not.
    rooms_->OptimizationCheck(1.0f);
    EXPECT_TRUE(near.CanUpdate());
    EXPECT_FALSE(far.CanUpdate()) << "never resumed";
    EXPECT_EQ(rooms_->Optimization().ResumedEnemyCount(), 1);

    near.transform().SetPosition({120.0f, 0.0f, 0.0f});
    StepFrames(2);
    // Half an interval is too short, so the count stays at 1 although the enemy is already at 120.
    // The next step brings the total to 1.5 and the check runs.
    rooms_->OptimizationCheck(0.5f);
    EXPECT_EQ(rooms_->Optimization().ResumedEnemyCount(), 1) << "not before the interval";
    rooms_->OptimizationCheck(1.0f);
    EXPECT_EQ(rooms_->Optimization().ResumedEnemyCount(), 0);
    // Outside its wander radius and on no path, a roaming enemy keeps running until it is back.
    EXPECT_TRUE(near.CanUpdate());
}

}  // namespace
