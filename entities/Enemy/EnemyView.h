#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "entities/Enemy/EnemyAttack.h"
#include "entities/Enemy/EnemyDamage.h"
#include "entities/Enemy/EnemyPathFinding.h"
#include "entities/Enemy/EnemyStats.h"
#include "entities/Enemy/EnemyWidgets.h"
#include "entities/data/BehaviourBrainTypes.h"
#include "entities/data/EnemyAppearanceTypes.h"
#include "foundation/data/HoplinGameDataKeys.h"
#include "foundation/physics/PhysicsLayers.h"
#include "foundation/pools/PooledBases.h"
#include "player/data/ZapperBeamTypes.h"
#include "world/data/RoomTypes.h"

namespace engine {
struct Collision2D;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine
class EntityBehaviour;
class EnemyUIBar;
class OptimizeEnemyMaterialView;
class PlayerController;
class EnemyPackView;
class TurretAnimationView;
struct EnemyPackData;

// A hostile robot: a pooled body that its pack sets up from the pack's row. It is a facade over
// its concerns, each with its own state: its ways (EnemyPathFinding: destination, defined path,
// walls and gates, landing, contacts), its attacks (EnemyAttack), its damage (EnemyDamage: hits,
// recovery, death and rewards) and its widgets (EnemyWidgets). The view keeps the pool life, the
// pack's set-up (the row's stats and look), the frame's fixed order over the concerns, the room's
// controls and the named actions of the behaviour graph. It never moves itself: its
// EntityBehaviour driver runs its copy of the brain's graph, which the enemy steers by interrupt
// ids and the named actions the graph's nodes invoke on it.
class EnemyView : public PooledEntity, public EnemyAppearanceTypes {
    HOPLIN_COMPONENT(EnemyView)
public:
    using BehaviourBrainType = BehaviourBrainTypes::BehaviourBrainType;
    using EnemyPackDataIDType = HoplinGameDataKeys::EnemyPackDataIDType;
    using EntityType = WorldTypes::EntityType;
    using ZapperBeamType = ZapperBeamTypes::ZapperBeamType;

    // Physics layers the contacts and casts name.
    static constexpr int kEnemyLayer = PhysicsLayers::kEnemy;
    static constexpr int kUnwalkableLayer = PhysicsLayers::kWall;
    static constexpr int kPlayerLayer = PhysicsLayers::kPlayer;
    static constexpr int kLandableSpotLayer = PhysicsLayers::kLandableSpot;
    static constexpr int kFlyOverLayer = PhysicsLayers::kFlyOver;

    // Editor-set settings of the template; the concerns hold their own (see Fields).
    engine::TransformRef _enemyBodyTransform;
    engine::TransformRef _enemyRootTransform;
    engine::TransformRef _enemyBackSlotTransform;
    engine::TransformRef _enemyLaunchMissileTransform;
    engine::Ref<engine::Animator> _enemyAnimator;
    engine::Ref<engine::Collider2D> _footCollider2D;
    engine::Ref<engine::SortingGroup> _enemySortingGroup;
    EntityType _enemyBehaviourType = EntityType::Any;
    bool _flyableEnemy = false;
    bool _excludeFromOptimization = false;

    template <class V>
    void Fields(V& v) {
        v("_enemyBodyTransform", _enemyBodyTransform);
        v("_enemyRootTransform", _enemyRootTransform);
        v("_enemyBackSlotTransform", _enemyBackSlotTransform);
        v("_enemyLaunchMissileTransform", _enemyLaunchMissileTransform);
        v("_enemyAnimator", _enemyAnimator);
        v("_footCollider2D", _footCollider2D);
        v("_enemySortingGroup", _enemySortingGroup);
        v("_enemyBehaviourType", _enemyBehaviourType);
        v("_uiBarYPosition", widgets_._uiBarYPosition);
        v("_avoidWallToDestinationPoint", pathFinding_._avoidWallToDestinationPoint);
        v("_enableFlyOver", pathFinding_._enableFlyOver);
        v("_enableCrossOverWall", pathFinding_._enableCrossOverWall);
        v("_enableLanding", pathFinding_._enableLanding);
        v("_flyableEnemy", _flyableEnemy);
        v("_launchMissileOnAttack", attack_._launchMissileOnAttack);
        v("_landingInterval", pathFinding_._landingInterval);
        v("_pathFindingPath", pathFinding_._pathFindingPath);
        v("_missileSprite", attack_._missileSprite);
        v("_excludeFromOptimization", _excludeFromOptimization);
        v("_attackClipSeconds", attack_._attackClipSeconds);
    }

    // State the player's scan and the bots read.
    bool _canAttackByPlayer = false;
    bool _isProtected = false;
    bool _isAggressive = false;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override {
        pathFinding_.OnCollisionEnter(collision);
    }
    void OnCollisionExit2D(const engine::Collision2D& collision) override {
        pathFinding_.OnCollisionExit(collision);
    }
    void OnTriggerEnter2D(engine::Collider2D& other) override { pathFinding_.OnTriggerEnter(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { pathFinding_.OnTriggerStay(other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { pathFinding_.OnTriggerExit(other); }

    // ------------------------------------------------------------ pool and pack
    void Setup(EntityType kind) override;
    void ReturnToPool() override;
    void InitializeEnemy(EnemyPackView& pack, const EnemyPackData& row);

    // ------------------------------------------------------------ damage
    void TakeDamage(float amount, ZapperBeamType beamType, bool playerAttack) {
        damage_.TakeDamage(amount, beamType, playerAttack);
    }
    // Health as it is, without a hit's reaction.
    void SetCurrentHealth(float health);

    // ------------------------------------------------------------ the room's controls
    void SetPause();
    bool SetResume();
    void UpdateEnemyMovementSpeedMultiplier(float multiplier);
    void SetDeActivate();
    void SetSortingLayer(std::string_view layerName, int order);
    bool IsWithinWanderRadius() const;
    bool IsPositionWithinRadius(float x, float y, float radius) const;

    // ------------------------------------------------------------ named actions of the graph
    // The melee clip's end event and the turret's launch.
    void SetAttackEnd() { attack_.SetAttackEnd(); }
    void OnAttack() { attack_.OnAttack(); }
    void StartAttack() { attack_.StartAttack(); }
    void SetAttackStateEnd() { attack_.SetAttackStateEnd(); }
    void OnCompletedAttack() { attack_.OnCompletedAttack(); }
    void SetChasePlayer() { attack_.SetChasePlayer(); }
    // The movement and state actions (EnemyGraphActions.cpp): each sets the animator's state
    // flags; without an animator only the enemy's own flags change.
    void OnWander();
    void OnRetreat();
    void OnIdle();
    void OnRest();
    void OnDeactivate();
    void OnActivated();
    void OnActivating();
    void SetPathFindingMode() { pathFinding_.SetPathFindingMode(); }
    void SetGroundLayer();
    void SetFlyOverLayer();
    void UpdateBuff() {}

    // ------------------------------------------------------------ widgets
    void UpdateRewardCurrencyUI() { widgets_.UpdateRewardCurrencyUI(); }
    void UnlinkEnemyUIBar(EnemyUIBar& bar) { widgets_.UnlinkEnemyUIBar(bar); }
    void UpdateMissionIndicator(bool enable, int textId) { widgets_.UpdateMissionIndicator(enable, textId); }

    // ------------------------------------------------------------ reading
    engine::Transform& EnemyTransform() const;
    engine::Transform* EnemyBodyTransform() const;
    EntityType EnemyBehaviourType() const { return _enemyBehaviourType; }
    float MaxHealth() const { return static_cast<float>(stats_.Health); }
    float Damage() const { return stats_.Damage; }
    bool IsInCombat() const { return _isInCombat; }
    bool CanAttackByPlayer() const { return _canAttackByPlayer; }
    bool CanLand() const { return pathFinding_.CanLand(); }
    bool IsAvoidingWall() const { return pathFinding_.IsAvoidingWall(); }
    bool IsProtected() const { return _isProtected; }
    AppearanceType EnemyAppearanceType() const { return stats_.Appearance; }
    EnemyPackDataIDType EnemyPackID() const { return _enemyPackID; }
    RoomTypes::RoomType EnemyRoomType() const { return _enemyRoomType; }
    float CurrentHealth() const { return _currentHealth; }
    float HealthProportion() const { return stats_.Health > 0 ? _currentHealth / MaxHealth() : 0.0f; }
    bool IsFullHealth() const { return _currentHealth >= MaxHealth(); }
    bool IsDead() const { return _currentHealth <= 0.0f; }
    bool IsFollowingPath() const { return pathFinding_.IsFollowingPath(); }
    bool IsAggressiveEnemy() const { return _isAggressive; }
    bool IsBeingAttack() const { return damage_.IsBeingAttack(); }
    bool CanUpdate() const { return _canUpdate; }
    bool IsInAttackState() const { return attack_.IsInAttackState(); }
    bool CanPerformAttack() const { return attack_.CanPerformAttack(); }
    bool IsRetreating() const { return _isRetreating; }
    bool IsRecovering() const { return damage_.IsRecovering(); }
    // The row's health, damage, ranges and speeds as the enemy uses them.
    const EnemyStats& Stats() const { return stats_; }
    BehaviourBrainType BrainType() const { return stats_.Brain; }
    float AttackRange() const { return stats_.AttackRange; }
    float GuardRange() const { return stats_.GuardRange; }
    float SizeScaleModifier() const { return _sizeScaleModifier; }
    EnemyPackView* Pack() const { return _enemyPackView; }
    EntityBehaviour* Driver() const { return entityBehaviour_.Get(); }
    // The pack's parts per kill; nothing in the game asks.
    int GetSlotSpace() const;
    // The distance from the centre of an ellipse of that width and height to its edge at the
    // angle, and that edge point; nothing in the game asks.
    static float CalculateRadius(float angleDegrees, float width, float height);
    static engine::Vector2 CalculateDirection(float angleDegrees, float width, float height);

    // The named interrupt ids the enemy sends its graph.
    void SendInterrupt(std::string_view id);

private:
    // The concerns reach the body's parts, its stats and the shared flags below, and each other.
    friend class EnemyAttack;
    friend class EnemyDamage;
    friend class EnemyPathFinding;
    friend class EnemyWidgets;

    // Initialisation (EnemyView.cpp).
    void ComputeStats(const EnemyPackData& row);
    void SetupAppearance();
    void StartEntityBehaviour();

    // Frame (EnemyFrame.cpp).
    void CountTimers(float dt);
    // A paused enemy whose timers have all run out, at full health, out of combat and walking
    // nowhere would find nothing to do in its frame until one of these changes: it leaves its
    // update to the dispatch, and whatever unsettles one of them first calls UnsettleFrame.
    bool FrameSettled() const;
    void UnsettleFrame() { SetPhasesIdle(kUpdatePhase, false); }
    void EnterCombat() {
        _isInCombat = true;
        UnsettleFrame();
    }
    void UpdateFacing();
    void MoveTowards(engine::Vector2 point, float speed, bool worldEffect);
    engine::Vector2 Position2D() const;

    // The body's look.
    void SwitchToAttackMaterial();
    void SwitchToDefaultMaterial();

    engine::Ref<EntityBehaviour> entityBehaviour_;
    engine::Ref<engine::Rigidbody2D> rigidbody_;
    engine::Ref<OptimizeEnemyMaterialView> _optimizeEnemyMaterialView;
    engine::Ref<TurretAnimationView> _turretAnimationView;
    engine::Ref<engine::SpriteRenderer> _droneHoldSpriteRenderer;
    engine::Ref<engine::GameObject> backSlotChild_;

    EnemyPackView* _enemyPackView = nullptr;
    EnemyPackDataIDType _enemyPackID = EnemyPackDataIDType::R0ID0;
    RoomTypes::RoomType _enemyRoomType = RoomTypes::RoomType::Room0;
    EnemyStats stats_;
    float _currentHealth = 0.0f;
    float _sizeScaleModifier = 1.0f;
    float _experienceProvided = 0.0f;
    float _eventSpeedMultiplier = 0.0f;

    // Shared by the concerns: combat (hits and attacks), the flight of a hit enemy (damage, the
    // graph's actions, the attacks and the avoidance), and the room's pause.
    bool _isInCombat = false;
    bool _isRetreating = false;
    bool _canUpdate = false;

    EnemyPathFinding pathFinding_{*this};
    EnemyAttack attack_{*this};
    EnemyDamage damage_{*this};
    EnemyWidgets widgets_{*this};
};
