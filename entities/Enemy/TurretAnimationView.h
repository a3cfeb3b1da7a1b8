#pragma once

#include <optional>
#include <string>
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Vector2.h"

namespace engine {
class LineRenderer;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine
class EnemyView;

// The head of a turret enemy: its barrel and shadow lean towards the target (or along the
// body's motion, or down), an aim line shows while it has a target, and once armed it fires a
// missile as soon as the barrel is on its goal.
class TurretAnimationView : public engine::Component {
    HOPLIN_COMPONENT(TurretAnimationView)
public:
    engine::Ref<engine::SpriteRenderer> _mainSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> _launcherShadowSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> _launcherBarrelSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> _launcherMuzzleSpriteRenderer;
    engine::Ref<engine::LineRenderer> _targetLineRenderer;
    float _moveDuration = 0.01f;

    template <class V>
    void Fields(V& v) {
        v("_mainSpriteRenderer", _mainSpriteRenderer);
        v("_launcherShadowSpriteRenderer", _launcherShadowSpriteRenderer);
        v("_launcherBarrelSpriteRenderer", _launcherBarrelSpriteRenderer);
        v("_launcherMuzzleSpriteRenderer", _launcherMuzzleSpriteRenderer);
        v("_targetLineRenderer", _targetLineRenderer);
        v("_moveDuration", _moveDuration);
    }

    void Awake() override;
    void FixedUpdate() override;
    // Its enemy may update again: the head follows its target from the next fixed step on.
    void OnEnemyResumed();

    void SetTarget(engine::Transform* target, engine::Transform* bodyTarget, float missileDamage);
    void PerformAttack(EnemyView& launchEnemy, const std::optional<std::string>& missileSprite);
    void LaunchMissile(engine::Transform* target, float damage, const std::optional<std::string>& sprite);
    void Reset();

    bool CanLaunchMissile() const { return _canLaunchMissile; }
    bool HasTarget() const { return static_cast<bool>(_targetTransform); }
    bool AimLineShown() const;
    float MainRadius() const { return _mainRadius; }

private:
    void ShowAimLine(bool show);
    void ScaleBarrelBack();

    engine::TransformRef _mainTransform;
    engine::TransformRef _shadowTransform;
    engine::TransformRef _barrelTransform;
    engine::TransformRef _muzzleTransform;
    float _mainRadius = 1.0f;
    engine::Ref<engine::Rigidbody2D> _rigidbody;
    engine::Ref<EnemyView> _launchEnemy;
    engine::TransformRef _targetTransform;
    engine::TransformRef _bodyTarget;
    float _missileDamage = 0.0f;
    std::optional<std::string> _missileSprite;
    bool _canLaunchMissile = false;
};
