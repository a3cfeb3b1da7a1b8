/*
 * Leans the sprites of a turret's head on each fixed step and fires a missile once the turret is
 * armed and the barrel is close enough to its goal. Awake resolves the transforms and the radius
 * that FixedUpdate works from. SetTarget supplies aim and damage but disarms, and PerformAttack
 * arms, so they must be called in that order. FixedUpdate moves the sprites, tests the shot,
 * passes it to LaunchMissile and then tells the enemy that its attack has ended. A paused enemy
 * idles the fixed step until OnEnemyResumed.
 */
#include "entities/Enemy/TurretAnimationView.h"

#include <cmath>

#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Bounds.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "entities/Enemy/EnemyView.h"
#include "entities/Enemy/MissileView.h"
#include "world/spawning/SpawnController.h"

HOPLIN_REGISTER_COMPONENT(TurretAnimationView);

namespace {

constexpr float kBarrelArmedScale = 1.5f;
constexpr float kBarrelScaleBackSeconds = 0.45f;
constexpr float kShadowLean = 0.6f;
constexpr float kBarrelLean = 0.9f;
// Tolerance in world units, tested on x and y separately: an offset of (0.4, 0.4) counts as on
// goal although its length is about 0.57.
constexpr float kOnGoal = 0.5f;

engine::TransformRef TransformOf(const engine::Ref<engine::SpriteRenderer>& renderer) {
    engine::SpriteRenderer* r = renderer.Get();
    return r ? engine::TransformRef(&r->transform()) : engine::TransformRef();
}

// Shortens a vector to maxLength and keeps its direction: (3, 4) with a limit of 2.5 becomes (1.5,
// 2). Shorter vectors pass unchanged, so a target nearer than the limit becomes the goal itself.
engine::Vector2 ClampLength(engine::Vector2 v, float maxLength) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (length <= maxLength || length <= 0.0f)
        return v;
    return {v.x / length * maxLength, v.y / length * maxLength};
}

engine::Vector2 XY(engine::Vector3 p) {
    return {p.x, p.y};
}

// Moves towards the goal by at most the step's share of the distance at the step's start.
void StepTowards(engine::Transform* moving, engine::Vector2 goal, float moveDuration, float dt) {
    if (!moving)
        return;
    const engine::Vector3 p = moving->Position();
    const float dx = goal.x - p.x;
    const float dy = goal.y - p.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (distance <= 0.0f)
        return;
    // The step is a share of the distance left, so the motion eases out: with a duration of 0.1
    // and a dt of 0.02, a gap of 10 shrinks to 8, then to 6.4. Once dt reaches the duration the
    // sprite lands on its goal in one step. A duration of zero or less snaps too, which avoids the
    // division.
    const float step = moveDuration > 0.0f ? distance / moveDuration * dt : distance;
    const float f = step >= distance ? 1.0f : step / distance;
    moving->SetPosition({p.x + dx * f, p.y + dy * f, p.z});
}

}  // namespace

void TurretAnimationView::Awake() {
    _mainTransform = TransformOf(_mainSpriteRenderer);
    _shadowTransform = TransformOf(_launcherShadowSpriteRenderer);
    _barrelTransform = TransformOf(_launcherBarrelSpriteRenderer);
    _muzzleTransform = TransformOf(_launcherMuzzleSpriteRenderer);
    engine::Bounds bounds;
    // Half the sprite's world width scales both leans. It is measured only here, and without a
    // sprite or bounds the radius keeps its default of 1.
    if (engine::SpriteRenderer* main = _mainSpriteRenderer.Get(); main && main->GetWorldBounds(bounds))
        _mainRadius = bounds.Size().x / 2.0f;
    _rigidbody = gameObject().GetComponent<engine::Rigidbody2D>();
    _launchEnemy = gameObject().GetComponent<EnemyView>();
    if (engine::LineRenderer* line = _targetLineRenderer.Get()) {
        line->SetPositionCount(2);
        line->SetPosition(0, {});
        line->SetPosition(1, {});
    }
    ShowAimLine(false);
}

void TurretAnimationView::FixedUpdate() {
    EnemyView* enemy = _launchEnemy.Get();
    if (!enemy || !enemy->CanUpdate()) {
        // Nothing leans or fires while the enemy is paused, and only its resume ends the pause.
        SetPhasesIdle(kFixedUpdatePhase, true);
        return;
    }
    engine::Transform* main = _mainTransform.Get();
    const engine::Vector2 centre = XY(main ? main->Position() : transform().Position());
    engine::Transform* target = _targetTransform.Get();
    engine::Vector2 d;
    if (target) {
        d = XY(target->Position()) - centre;
        engine::Transform* muzzle = _muzzleTransform.Get();
        engine::Transform* body = _bodyTarget.Get();
        // While the muzzle or the body target is missing, the line keeps its last end points.
        if (engine::LineRenderer* line = _targetLineRenderer.Get(); line && muzzle && body) {
            line->SetPosition(0, muzzle->Position());
            line->SetPosition(1, body->Position());
        }
    } else {
        const engine::Rigidbody2D* rigidbody = _rigidbody.Get();
        const engine::Vector2 velocity = rigidbody ? rigidbody->Velocity() : engine::Vector2{};
        // A body at rest leans straight down, so the direction is never zero on this path.
        d = velocity.x != 0.0f || velocity.y != 0.0f ? velocity : engine::Vector2{0.0f, -1.0f};
        ShowAimLine(false);
    }
    // Both goals lie on one ray from the centre, the barrel's further out: with a radius of 2 the
    // shadow leans at most 1.2 and the barrel at most 1.8.
    const engine::Vector2 shadowGoal = centre + ClampLength(d, kShadowLean * _mainRadius);
    const engine::Vector2 barrelGoal = centre + ClampLength(d, kBarrelLean * _mainRadius);
    const float dt = engine::Time::FixedDeltaTime();
    StepTowards(_shadowTransform.Get(), shadowGoal, _moveDuration, dt);
    StepTowards(_barrelTransform.Get(), barrelGoal, _moveDuration, dt);

    engine::Transform* barrel = _barrelTransform.Get();
    // Read after the barrel has moved, so the shot can leave in the same fixed step in which the
    // barrel arrives.
    const engine::Vector2 b = XY(barrel ? barrel->Position() : transform().Position());
    const bool onGoal = std::fabs(b.x - barrelGoal.x) <= kOnGoal && std::fabs(b.y - barrelGoal.y) <= kOnGoal;
    // Without a target or positive damage the turret stays armed, and the test runs again on the
    // next step.
    if (_canLaunchMissile && onGoal && target && _missileDamage > 0.0f) {
        // Disarming here limits each PerformAttack to one missile.
        _canLaunchMissile = false;
        LaunchMissile(_bodyTarget.Get() ? _bodyTarget.Get() : target, _missileDamage, _missileSprite);
        enemy->SetAttackEnd();
    }
}

void TurretAnimationView::OnEnemyResumed() {
    SetPhasesIdle(kFixedUpdatePhase, false);
}

// Drops a shot still armed for the previous target. A null target is accepted: the next step that
// runs for an active enemy hides the line again.
void TurretAnimationView::SetTarget(engine::Transform* target, engine::Transform* bodyTarget,
                                    float missileDamage) {
    ShowAimLine(true);
    _targetTransform = target;
    _bodyTarget = bodyTarget;
    _missileDamage = missileDamage;
    _canLaunchMissile = false;
}

// Only arms the shot; FixedUpdate releases it. The enemy passed in replaces the one found in Awake
// and is the one told when the attack ends. The barrel stays enlarged until ScaleBarrelBack.
void TurretAnimationView::PerformAttack(EnemyView& launchEnemy,
                                        const std::optional<std::string>& missileSprite) {
    _launchEnemy = &launchEnemy;
    _missileSprite = missileSprite;
    _canLaunchMissile = true;
    if (engine::Transform* barrel = _barrelTransform.Get()) {
        const engine::Vector3 s = barrel->LocalScale();
        barrel->SetLocalScale({kBarrelArmedScale, kBarrelArmedScale, s.z});
    }
}

void TurretAnimationView::LaunchMissile(engine::Transform* target, float damage,
                                        const std::optional<std::string>& sprite) {
    // Runs before the spawn is tried, so the barrel shrinks back even when no missile can be made.
    ScaleBarrelBack();
    engine::Transform* muzzle = _muzzleTransform.Get();
    const engine::Vector3 from = muzzle ? muzzle->Position() : transform().Position();
    SpawnController* spawner = RequireInstance<SpawnController>("the turret's missile");
    if (MissileView* missile = spawner ? spawner->SpawnObject<MissileView>(WorldTypes::ObjectType::Missile,
                                                                           engine::Vector2{from.x, from.y})
                                       : nullptr)
        missile->InitializeMissile({from.x, from.y}, target, damage, true, sprite);
}

void TurretAnimationView::Reset() {
    _targetTransform = nullptr;
    _bodyTarget = nullptr;
    _missileDamage = 0.0f;
    _missileSprite.reset();
    _canLaunchMissile = false;
    ShowAimLine(false);
    // A shot that was armed but never fired would otherwise leave the barrel at its armed scale.
    ScaleBarrelBack();
}

void TurretAnimationView::ScaleBarrelBack() {
    engine::Transform* barrel = _barrelTransform.Get();
    if (!barrel)
        return;
    // Ends an earlier tween on the barrel first, so that two of them do not write its scale at
    // once.
    engine::Tweens::Kill(barrel);
    engine::DOScale(*barrel, 1.0f, kBarrelScaleBackSeconds);
}

void TurretAnimationView::ShowAimLine(bool show) {
    if (engine::LineRenderer* line = _targetLineRenderer.Get())
        line->SetEnabled(show);
}

bool TurretAnimationView::AimLineShown() const {
    const engine::LineRenderer* line = _targetLineRenderer.Get();
    return line && line->Enabled();
}
