// The room controller's hold over the enemies themselves: the periodic check that pauses the
// ones far from the camera, the event speed multiplier, and enemy teleports.
#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "entities/Enemy/EnemyView.h"
#include "entities/EnemyPackView.h"
#include "world/RoomController.h"
#include "world/RoomView.h"

namespace {

constexpr int kEnemyLayer = 8;
constexpr std::size_t kMaxEnemiesNearCamera = 256;

// The enemy is looked up on the object that owns the rigid body, not on the collider's own object,
// so several colliders of one body lead to the same enemy. A collider without a body gives null.
EnemyView* EnemyOf(engine::Collider2D& collider) {
    engine::GameObject* owner = collider.AttachedRigidbodyObject();
    return owner ? owner->GetComponent<EnemyView>() : nullptr;
}

bool Contains(const std::vector<engine::Ref<EnemyView>>& enemies, const EnemyView* enemy) {
    return std::any_of(enemies.begin(), enemies.end(),
                       [enemy](const engine::Ref<EnemyView>& entry) { return entry.Get() == enemy; });
}

}  // namespace

void RoomController::LateUpdate() {
    optimizationCheckTimer_ -= engine::Time::DeltaTime();
    if (optimizationCheckTimer_ > 0.0f)
        return;
    // The timer restarts from the full interval and the overshoot is dropped: with an interval of
    // 0.5 and a timer at -0.02, the next check is due after 0.5, not 0.48. It restarts before the
    // check, so a check that finds no camera is also retried only after an interval.
    optimizationCheckTimer_ = _optimizationCheckInterval;
    OptimizationCheck();
}

void RoomController::OptimizationCheck() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera)
        return;
    const engine::Vector3 centre = camera->transform().Position();
    static std::array<engine::Collider2D*, kMaxEnemiesNearCamera> hits;
    const int count = engine::Physics2D::OverlapCircleAll({centre.x, centre.y}, _safeDistance,
                                                          engine::LayerMask::Of(kEnemyLayer), hits);
    // The scratch list collects the enemies near the camera now, while resumedEnemies_ still holds
    // those of the previous check. The loop below needs both to tell who has left the circle.
    resumedEnemiesScratch_.clear();
    for (int i = 0; i < count; ++i) {
        EnemyView* enemy =
            hits[static_cast<std::size_t>(i)] ? EnemyOf(*hits[static_cast<std::size_t>(i)]) : nullptr;
        // An enemy with several colliders in the circle appears several times among the hits; it
        // is resumed and listed once.
        if (!enemy || Contains(resumedEnemiesScratch_, enemy))
            continue;
        enemy->SetResume();
        resumedEnemiesScratch_.emplace_back(enemy);
    }
    const auto& excluded = ExcludedCheckPack();
    for (const engine::Ref<EnemyView>& previous : resumedEnemies_) {
        EnemyView* enemy = previous.Get();
        if (!enemy || Contains(resumedEnemiesScratch_, enemy))
            continue;
        const bool isExcluded =
            std::find(excluded.begin(), excluded.end(), enemy->EnemyPackID()) != excluded.end();
        if (enemy->IsInCombat() || isExcluded || enemy->IsAvoidingWall())
            continue;
        // An enemy that left the circle is paused only if it is wandering within its radius or
        // following a path, and none of the exemptions above holds.
        if (enemy->IsWithinWanderRadius() || enemy->IsFollowingPath())
            enemy->SetPause();
    }
    // Swapping keeps the storage of both vectors for later checks; the old list is cleared when
    // the next check starts.
    resumedEnemies_.swap(resumedEnemiesScratch_);
}

void RoomController::UpdateEnemiesEventSpeedMultiplier(float multiplier) {
    for (const engine::Ref<RoomView>& view : _areaViewList) {
        if (!view || view->GetRoomType() == RoomType::Room0)
            continue;
        for (const auto& pack : view->EnemyPackViewList()) {
            for (const engine::Ref<engine::GameObject>& body : pack->Bodies())
                if (EnemyView* enemy = body ? body->GetComponent<EnemyView>() : nullptr)
                    enemy->UpdateEnemyMovementSpeedMultiplier(multiplier);
        }
    }
}

void RoomController::TeleportEnemy(EnemyView& enemy, engine::Vector2 target) {
    TeleportToPosition(enemy.EnemyTransform(), target);
}
