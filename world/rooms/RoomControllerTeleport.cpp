// Teleports: things vanish in a spark and reappear in another.

#include <utility>

#include "engine/core/Transform.h"
#include "entities/Enemy/EnemyView.h"
#include "foundation/pools/PoolController.h"
#include "player/CameraController.h"
#include "player/PlayerController.h"
#include "world/rooms/RoomController.h"

namespace {

// Without a pool controller no spark plays, and the teleport carries on.
void Spark(engine::Vector3 position) {
    if (PoolController* pools = PoolController::Instance())
        pools->PlayParticleSystemAtLocation(WorldTypes::EffectType::AcornSparkFx, position);
}

}  // namespace

// Returns before the thing has moved; TeleportRoutine does the rest over later frames and holds a
// TransformRef, since the thing may be gone by then.
void RoomController::TeleportToPosition(engine::Transform& transform, engine::Vector2 target,
                                        std::function<void()> onComplete) {
    StartRoutine(TeleportRoutine(engine::TransformRef(&transform), target, std::move(onComplete)));
}

// Takes its parameters by value because the coroutine outlives the call that started it. Counted
// from the start, the departure spark comes at 0.2 s, the move at 0.3 s, the landing spark and
// onComplete at 0.4 s.
engine::Routine RoomController::TeleportRoutine(engine::TransformRef transform, engine::Vector2 target,
                                                std::function<void()> onComplete) {
    // A thing already gone ends the routine here, with no spark and no onComplete; one destroyed
    // during the waits still gets both.
    if (!transform)
        co_return;
    // Read before the first wait, so the departure spark marks this spot even if the thing moves
    // on meanwhile.
    const engine::Vector3 start = transform->Position();
    const engine::Vector3 landing{target.x, target.y, 0.0f};
    co_await engine::WaitForSeconds{0.2f};
    Spark(start);
    co_await engine::WaitForSeconds{0.1f};
    // The thing may have been destroyed meanwhile; the landing spark still shows where it
    // was sent.
    if (transform)
        transform->SetPosition(landing);
    co_await engine::WaitForSeconds{0.1f};
    Spark(landing);
    if (onComplete)
        onComplete();
}

// Moves the player within the call, without TeleportRoutine's waits or sparks.
void RoomController::TeleportPlayer(float x, float y) {
    // Missiles in flight would otherwise still be heading for where the player was.
    if (PoolController* pools = PoolController::Instance())
        pools->ReturnAllPooledObjects(WorldTypes::ObjectType::Missile);
    PlayerController* player = PlayerController::Instance();
    if (!player)
        return;
    engine::Transform& body = player->Transform();
    body.SetParent(_worldTransform.Get(), true);
    body.SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (CameraController* camera = CameraController::Instance())
        camera->StartBlackScreenFade(0.0f, 0.5f, 1.5f);
    player->PlaceAt({x, y});
    body.SetPosition({x, y, 0.0f});
    // Comes after PlaceAt and SetPosition, so that the new place is the one saved.
    player->SavePlayerCurrentPosition();
}

void RoomController::TeleportEnemy(EnemyView& enemy, engine::Vector2 target) {
    TeleportToPosition(enemy.EnemyTransform(), target);
}
