/*
 * Moves things in two ways. Enemies and other transforms go through a timed coroutine with a spark
 * at both ends, while the player is moved within the call itself. The coroutine holds only a
 * reference that it tests again after waiting, since its target can be destroyed in between.
 */
#include "world/rooms/RoomTeleports.h"

#include <utility>

#include "devtools/logging/RequireInstance.h"
#include "engine/core/Transform.h"
#include "entities/Enemy/EnemyView.h"
#include "foundation/pools/PoolController.h"
#include "player/CameraController.h"
#include "player/PlayerController.h"
#include "world/rooms/RoomController.h"

namespace {

// Without a pool controller the spark is left out and the teleport goes on.
void Spark(engine::Vector3 position) {
    if (PoolController* pools = RequireInstance<PoolController>("the teleport's spark"))
        pools->PlayParticleSystemAtLocation(WorldTypes::EffectType::AcornSparkFx, position);
}

}  // namespace

void RoomTeleports::TeleportToPosition(engine::Transform& transform, engine::Vector2 target,
                                       std::function<void()> onComplete) {
    rooms_.StartRoutine(TeleportRoutine(engine::TransformRef(&transform), target, std::move(onComplete)));
}

// The parameters are taken by value because the coroutine outlives the call that started it. If
// the transform is already gone at the start, it ends without calling onComplete.
engine::Routine RoomTeleports::TeleportRoutine(engine::TransformRef transform, engine::Vector2 target,
                                               std::function<void()> onComplete) {
    if (!transform)
        co_return;
    // Read before the first wait, so the leaving spark marks this spot even if the thing moves
    // during the 0.2 s.
    const engine::Vector3 start = transform->Position();
    const engine::Vector3 landing{target.x, target.y, 0.0f};
    co_await engine::WaitForSeconds{kLeaveSeconds};
    Spark(start);
    co_await engine::WaitForSeconds{kMoveSeconds};
    // The thing may have been destroyed meanwhile; the landing spark still shows where it
    // was sent.
    if (transform)
        transform->SetPosition(landing);
    co_await engine::WaitForSeconds{kLandSeconds};
    Spark(landing);
    // Runs even when the thing was destroyed on the way, so a callback must not assume it still
    // exists.
    if (onComplete)
        onComplete();
}

void RoomTeleports::TeleportPlayer(float x, float y) {
    // Missiles in flight would otherwise still be heading for where the player was.
    if (PoolController* pools =
            RequireInstance<PoolController>("returning the missiles on a player teleport"))
        pools->ReturnAllPooledObjects(WorldTypes::ObjectType::Missile);
    PlayerController* player = PlayerController::Instance();
    if (!player)
        return;
    engine::Transform& body = player->Transform();
    // Reparenting comes before the placement, so that a former parent no longer carries the
    // character along.
    body.SetParent(rooms_._worldTransform.Get(), true);
    body.SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (CameraController* camera =
            RequireInstance<CameraController>("the black-screen fade of a player teleport"))
        camera->StartBlackScreenFade(0.0f, 0.5f, 1.5f);
    player->PlaceAt({x, y});
    body.SetPosition({x, y, 0.0f});
    // Must stay after the move, or the save would hold the position the player just left.
    player->SavePlayerCurrentPosition();
}

void RoomTeleports::TeleportEnemy(EnemyView& enemy, engine::Vector2 target) {
    TeleportToPosition(enemy.EnemyTransform(), target, {});
}
