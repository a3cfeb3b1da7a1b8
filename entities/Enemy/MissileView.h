/*
 * Declares a pooled missile whose state is built up by Setup and InitializeMissile and then
 * advanced by LateUpdate until HitTarget gives the object back. The target is held as a reference
 * beside a plain copy of its last position, so a flight can finish after the target is gone.
 * Progress is a fraction of a fixed flight time, so a farther target makes the missile faster, not
 * its flight longer.
 */
#pragma once

#include <optional>
#include <string>
#include "engine/render/SpriteRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/pools/PooledBases.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

// An enemy's missile: flies from its launch point to its target in an arc for a fixed time,
// following a target that moves, and hurts the character once when it lands on it.
class MissileView : public PooledObject {
    HOPLIN_COMPONENT(MissileView)
public:
    static constexpr float kFlightSeconds = 0.65f;
    static constexpr float kArcHeight = 60.0f;
    // Caps the sprite's turn per frame: at 60 frames a second that is 720 / 60 = 12 degrees.
    static constexpr float kTurnDegreesPerSecond = 720.0f;

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;

    template <class V>
    void Fields(V& v) {
        v("_spriteRenderer", _spriteRenderer);
    }

    void Awake() override;
    void Setup(WorldTypes::ObjectType kind) override;
    void ReturnToPool() override;
    void LateUpdate() override;

    void InitializeMissile(engine::Vector2 startPosition, engine::Transform* target, float damage, bool trace,
                           const std::optional<std::string>& sprite);
    void HitTarget();
    static bool IsInHitbox(engine::Vector2 missilePosition, engine::Vector2 targetPosition);

    // Can end slightly above 1, because Fly clamps only its local copy of the timer.
    float Progress() const { return orbitTimer; }
    engine::Vector2 TargetPosition() const { return _targetPosition; }
    bool HasDoneDamage() const { return _haveDoneDamge; }

private:
    void Fly(float dt);
    void TurnSprite(engine::Vector2 heading, float dt);

    WorldTypes::ObjectType kind_ = WorldTypes::ObjectType::Missile;
    engine::TransformRef _target;
    engine::Vector2 _targetPosition;
    engine::Vector2 _startPosition;
    float _damage = 0.0f;
    bool _haveDoneDamge = false;
    bool _traceToDeath = false;
    float orbitTimer = 0.0f;
    engine::Vector3 _lastWorldPos;
    engine::TransformRef _spriteTransform;
};
