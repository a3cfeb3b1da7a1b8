/*
 * Saves work by pausing enemies away from the camera. At each interval it resumes the enemies
 * found in a circle around the camera, then goes through those found on the previous pass and
 * pauses the ones that have left the circle, if their state allows it.
 */
#include "world/rooms/RoomOptimization.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "entities/Enemy/EnemyView.h"
#include "foundation/physics/PhysicsLayers.h"

namespace {

// Far more enemies than ever stand within the safe distance of the camera.
constexpr std::size_t kMaxFoundColliders = 256;

bool Listed(const std::vector<engine::Ref<EnemyView>>& enemies, const EnemyView* enemy) {
    return std::any_of(enemies.begin(), enemies.end(),
                       [enemy](const engine::Ref<EnemyView>& entry) { return entry.Get() == enemy; });
}

bool Excluded(const std::vector<RoomOptimization::EnemyPackDataIDType>* excluded, const EnemyView& enemy) {
    return excluded && std::find(excluded->begin(), excluded->end(), enemy.EnemyPackID()) != excluded->end();
}

}  // namespace

void RoomOptimization::Check(float deltaTime, const Settings& settings) {
    timer_ -= deltaTime;
    if (timer_ > 0.0f)
        return;
    // Set before the camera check, so a missing camera also waits a full interval. Overshoot is
    // dropped: at -0.3 with an interval of 0.5, the next check is still 0.5 s away.
    timer_ = settings.checkInterval;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera)
        return;
    const engine::Vector3 centre = camera->transform().Position();
    static std::array<engine::Collider2D*, kMaxFoundColliders> hits{};
    const int count = engine::Physics2D::OverlapCircleAll({centre.x, centre.y}, settings.safeDistance,
                                                          1 << PhysicsLayers::kEnemy, hits);

    foundEnemies_.clear();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* body = hits[static_cast<std::size_t>(i)]->AttachedRigidbodyObject();
        EnemyView* enemy = body ? body->GetComponent<EnemyView>() : nullptr;
        // An enemy with several colliders is hit several times; it is resumed and listed once.
        if (!enemy || Listed(foundEnemies_, enemy))
            continue;
        enemy->SetResume();
        foundEnemies_.emplace_back(enemy);
    }
    for (const engine::Ref<EnemyView>& entry : resumedEnemies_) {
        EnemyView* enemy = entry.Get();
        if (!enemy || Listed(foundEnemies_, enemy))
            continue;
        // Pausing needs an enemy that is near home or on its path, and neither fighting nor
        // avoiding a wall.
        const bool settled = enemy->IsWithinWanderRadius() || enemy->IsFollowingPath();
        const bool busy = enemy->IsInCombat() || enemy->IsAvoidingWall();
        if (settled && !busy && !Excluded(settings.excludedPacks, *enemy))
            enemy->SetPause();
    }
    // This pass's finds become the next pass's candidates for pausing; the old list is cleared
    // then.
    resumedEnemies_.swap(foundEnemies_);
}
