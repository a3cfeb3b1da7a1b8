#pragma once

#include <functional>

#include "engine/core/ObjectReference.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"

namespace engine {
class Transform;
}  // namespace engine

class EnemyView;
class RoomController;

// Teleports: things vanish in a spark and reappear in another. The routines run on the room
// controller, so they stop with it.
class RoomTeleports {
public:
    // The spark where the thing left comes after the first wait, the move after the second and
    // the landing spark after the third: 0.4 s in all.
    static constexpr float kLeaveSeconds = 0.2f;
    static constexpr float kMoveSeconds = 0.1f;
    static constexpr float kLandSeconds = 0.1f;

    explicit RoomTeleports(RoomController& rooms) : rooms_(rooms) {}

    // onComplete runs once the thing has landed.
    void TeleportToPosition(engine::Transform& transform, engine::Vector2 target,
                            std::function<void()> onComplete);
    // At once, behind a black-screen fade: the missiles go back to their pool, the character
    // is put back under the world and moved, and its position is saved.
    void TeleportPlayer(float x, float y);
    void TeleportEnemy(EnemyView& enemy, engine::Vector2 target);

private:
    static engine::Routine TeleportRoutine(engine::TransformRef transform, engine::Vector2 target,
                                           std::function<void()> onComplete);

    RoomController& rooms_;
};
