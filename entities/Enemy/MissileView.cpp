/*
 * Flies a pooled missile along an arc and settles its hit. Setup clears what the last flight left,
 * InitializeMissile sets launch point, target and damage, and LateUpdate drives Fly, which
 * refreshes the aim, places the missile, turns its sprite and calls HitTarget once the flight time
 * is used up. Setup has to come before InitializeMissile: it alone puts the timer back to zero,
 * and run afterwards it would clear the new target.
 */
#include "entities/Enemy/MissileView.h"

#include <algorithm>
#include <cmath>

#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Angles.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/pools/PoolController.h"
#include "player/PlayerController.h"

HOPLIN_REGISTER_COMPONENT(MissileView);

namespace {

constexpr float kRadToDeg = 57.2957795f;

// A vector too short to have a direction comes back as zero, which TurnSprite takes as a sign to
// keep the present angle.
engine::Vector2 Normalised(engine::Vector2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length < 1e-5f ? engine::Vector2{} : engine::Vector2{v.x / length, v.y / length};
}

}  // namespace

void MissileView::Awake() {
    if (!_spriteRenderer)
        _spriteRenderer = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    if (engine::SpriteRenderer* sprite = _spriteRenderer.Get())
        _spriteTransform = &sprite->transform();
}

void MissileView::Setup(WorldTypes::ObjectType kind) {
    kind_ = kind;
    _target = nullptr;
    orbitTimer = 0.0f;
    _targetPosition = {};
    _haveDoneDamge = false;
    if (engine::Transform* sprite = _spriteTransform.Get())
        sprite->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

void MissileView::InitializeMissile(engine::Vector2 startPosition, engine::Transform* target, float damage,
                                    bool trace, const std::optional<std::string>& sprite) {
    _target = target;
    _startPosition = startPosition;
    _traceToDeath = trace;
    _damage = damage;
    _haveDoneDamge = false;
    if (target) {
        const engine::Vector3 p = target->Position();
        _targetPosition = {p.x, p.y};
    }
    if (sprite)
        if (engine::SpriteRenderer* renderer = _spriteRenderer.Get())
            renderer->SetSprite(*sprite);
    // Without this, a reused missile would take its first heading from the spot where its last
    // flight ended.
    _lastWorldPos = transform().Position();
}

void MissileView::LateUpdate() {
    Fly(engine::Time::DeltaTime());
}

void MissileView::Fly(float dt) {
    // An aim at the origin with no target counts as unset, so neither the timer nor the missile
    // moves. A target that vanishes in flight leaves its last position behind, and the missile
    // flies on to that.
    if (!_target && _targetPosition.x * _targetPosition.x + _targetPosition.y * _targetPosition.y < 1e-10f)
        return;
    if (engine::Transform* target = _target.Get()) {
        const engine::Vector3 p = target->Position();
        _targetPosition = {p.x, p.y};
    }
    orbitTimer += dt / kFlightSeconds;
    const float t = std::clamp(orbitTimer, 0.0f, 1.0f);
    const engine::Vector2 straight{_startPosition.x + (_targetPosition.x - _startPosition.x) * t,
                                   _startPosition.y + (_targetPosition.y - _startPosition.y) * t};
    // Zero at both ends and highest halfway: t = 0.5 gives 60 * 0.5 * 0.5 = 15 units, so the peak
    // is a quarter of kArcHeight.
    const float arc = kArcHeight * t * (1.0f - t);
    const engine::Vector3 position{straight.x, straight.y + arc, 0.0f};
    transform().SetPosition(position);

    engine::Vector2 heading;
    // Past t = 0.325, or while the arc is almost flat, the sprite faces the target. Before that it
    // follows the path just flown, or the straight line to the target when the missile has barely
    // moved.
    if (t > 0.5f * 0.65f || arc < 0.01f) {
        heading = {_targetPosition.x - position.x, _targetPosition.y - position.y};
    } else {
        heading = {position.x - _lastWorldPos.x, position.y - _lastWorldPos.y};
        if (heading.x * heading.x + heading.y * heading.y < 1e-6f)
            heading = {_targetPosition.x - straight.x, _targetPosition.y - straight.y};
    }
    TurnSprite(Normalised(heading), dt);
    _lastWorldPos = position;
    if (orbitTimer >= 1.0f)
        HitTarget();
}

void MissileView::TurnSprite(engine::Vector2 heading, float dt) {
    engine::Transform* sprite = _spriteTransform.Get();
    if (!sprite || (heading.x == 0.0f && heading.y == 0.0f))
        return;
    // The 90 degrees fit a sprite drawn pointing up: a heading straight up gives 90 - 90 = 0, one
    // to the right gives -90.
    const float goal = std::atan2(heading.y, heading.x) * kRadToDeg - 90.0f;
    const float current = sprite->EulerAngles().z;
    const float next = engine::Mathf::MoveTowardsAngle(current, goal, kTurnDegreesPerSecond * dt);
    sprite->SetEulerAngles({0.0f, 0.0f, next});
}

void MissileView::HitTarget() {
    // Missiles hurt only the character; without one the missile just lands.
    PlayerController* player = PlayerController::Instance();
    engine::Transform* target = _target.Get();
    if (!_haveDoneDamge && player && target &&
        (target == &player->transform() || target == player->PlayerBodyTransform())) {
        // Set before the damage is dealt, so a HitTarget reached from inside TakeDamage could not
        // deal it twice.
        _haveDoneDamge = true;
        player->TakeDamage(_damage);
    }
    if (PoolController* pools = RequireInstance<PoolController>("the missile's poof and return")) {
        pools->PlayParticleSystemAtLocation(WorldTypes::EffectType::GreenPoofFx, transform().Position());
        pools->ReturnPooledObject(kind_, gameObject());
    }
}

bool MissileView::IsInHitbox(engine::Vector2 missilePosition, engine::Vector2 targetPosition) {
    const float dx = missilePosition.x - targetPosition.x;
    const float dy = missilePosition.y - targetPosition.y;
    return std::sqrt(dx * dx + dy * dy) < 3.0f;
}

void MissileView::ReturnToPool() {
    // The pools may already be gone while the scene is torn down; the missile goes with it.
    if (PoolController* pools = PoolController::Instance())
        pools->ReturnPooledObject(kind_, gameObject());
}
