#pragma once

#include <string>
#include <string_view>
#include <vector>
#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"

#include "economy/data/Currency.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "entities/Enemy/EnemyStats.h"
#include "entities/Navigation/NavigationController.h"
#include "entities/data/BehaviourBrainTypes.h"
#include "entities/data/EnemyAppearanceTypes.h"
#include "foundation/data/HoplinGameDataKeys.h"
#include "foundation/physics/PhysicsLayers.h"
#include "foundation/pools/PooledBases.h"
#include "player/data/ZapperBeamTypes.h"
#include "world/data/RoomTypes.h"

namespace engine {
class Animator;
class Collider2D;
struct Collision2D;
class ParticleSystem;
class Rigidbody2D;
class SortingGroup;
class SpriteRenderer;
class Transform;
}  // namespace engine
class EntityBehaviour;
class EnemyBackLootComponentView;
class EnemyUIBar;
class MissionEnemyIndicatorView;
class OptimizeEnemyMaterialView;
class PlayerController;
class EnemyPackView;
class TurretAnimationView;
struct EnemyPackData;

// A hostile robot: a pooled body that its pack sets up from the pack's row. It turns the row
// into health, damage, ranges and speeds, keeps its timers, walks to its destination, avoids
// walls, reacts to contacts, takes the zapper's and the bots' damage, recovers, dies, pays out
// experience and drops, and goes back to its pool. It never moves itself: its EntityBehaviour
// driver runs its copy of the brain's graph, which the enemy steers by interrupt ids and the
// named actions the graph's nodes invoke on it.
class EnemyView : public PooledEntity, public EnemyAppearanceTypes {
    HOPLIN_COMPONENT(EnemyView)
public:
    using BehaviourBrainType = BehaviourBrainTypes::BehaviourBrainType;
    using EnemyPackDataIDType = HoplinGameDataKeys::EnemyPackDataIDType;
    using EntityType = WorldTypes::EntityType;
    using ZapperBeamType = ZapperBeamTypes::ZapperBeamType;

    static constexpr float kRecoverDelay = 0.35f;
    static constexpr float kIsBeingAttackResetDelay = 0.25f;
    static constexpr float kScanTargetInterval = 0.3f;
    static constexpr float kWallCheckPeriod = 1.0f;
    static constexpr float kRecoveryRatePerSecond = 0.8f;
    // The lock an attack puts on the next one until its end arrives.
    static constexpr float kAttackLockSeconds = 1000.0f;
    // Added to the attack clip's length before a missing end event is given up on.
    static constexpr float kAttackEndMargin = 0.5f;
    // Physics layers the contacts and casts name.
    static constexpr int kEnemyLayer = PhysicsLayers::kEnemy;
    static constexpr int kUnwalkableLayer = PhysicsLayers::kWall;
    static constexpr int kPlayerLayer = PhysicsLayers::kPlayer;
    static constexpr int kLandableSpotLayer = PhysicsLayers::kLandableSpot;
    static constexpr int kFlyOverLayer = PhysicsLayers::kFlyOver;

    // Editor-set settings of the template.
    engine::TransformRef _enemyBodyTransform;
    engine::TransformRef _enemyRootTransform;
    engine::TransformRef _enemyBackSlotTransform;
    engine::TransformRef _enemyLaunchMissileTransform;
    engine::Ref<engine::Animator> _enemyAnimator;
    engine::Ref<engine::Collider2D> _footCollider2D;
    engine::Ref<engine::SortingGroup> _enemySortingGroup;
    EntityType _enemyBehaviourType = EntityType::Any;
    float _uiBarYPosition = 6.0f;
    bool _avoidWallToDestinationPoint = false;
    bool _enableFlyOver = false;
    bool _enableCrossOverWall = false;
    bool _enableLanding = false;
    bool _flyableEnemy = false;
    bool _launchMissileOnAttack = false;
    float _landingInterval = 5.0f;
    NavigationController::PathType _pathFindingPath = NavigationController::PathType::None;
    int _missileSprite = 0;
    bool _excludeFromOptimization = false;
    // The melee clip's length; a lock whose end event is lost ends after it plus a margin.
    float _attackClipSeconds = 1.0f;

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
        v("_uiBarYPosition", _uiBarYPosition);
        v("_avoidWallToDestinationPoint", _avoidWallToDestinationPoint);
        v("_enableFlyOver", _enableFlyOver);
        v("_enableCrossOverWall", _enableCrossOverWall);
        v("_enableLanding", _enableLanding);
        v("_flyableEnemy", _flyableEnemy);
        v("_launchMissileOnAttack", _launchMissileOnAttack);
        v("_landingInterval", _landingInterval);
        v("_pathFindingPath", _pathFindingPath);
        v("_missileSprite", _missileSprite);
        v("_excludeFromOptimization", _excludeFromOptimization);
        v("_attackClipSeconds", _attackClipSeconds);
    }

    // State the player's scan and the bots read.
    float _currentHealth = 0.0f;
    bool _canAttackByPlayer = false;
    bool _isProtected = false;
    bool _isAggressive = false;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    // ------------------------------------------------------------ pool and pack
    void Setup(EntityType kind) override;
    void ReturnToPool() override;
    void InitializeEnemy(EnemyPackView& pack, const EnemyPackData& row);

    // ------------------------------------------------------------ damage
    void TakeDamage(float amount, ZapperBeamType beamType, bool playerAttack);

    // ------------------------------------------------------------ the room's controls
    void SetPause();
    bool SetResume();
    void UpdateEnemyMovementSpeedMultiplier(float multiplier);
    void SetDeActivate();
    void SetSortingLayer(std::string_view layerName, int order);
    bool IsWithinWanderRadius() const;
    bool IsPositionWithinRadius(float x, float y, float radius) const;

    // ------------------------------------------------------------ attacks (EnemyAttack.cpp)
    bool ChaseTarget(engine::Transform& target);
    bool PerformAttack(PlayerController& target);
    void SetAttackEnd();
    void LaunchMissile(engine::Transform& target);
    // Named actions of the behaviour graph.
    void OnAttack();
    void StartAttack();
    void SetAttackStateEnd() { _isInAttackState = false; }
    void OnCompletedAttack();
    void SetChasePlayer() { _isInAttackState = true; }
    // The graph's movement and state actions (EnemyGraphActions.cpp): each sets the animator's
    // state flags; without an animator only the enemy's own flags change.
    void OnWander();
    void OnRetreat();
    void OnIdle();
    void OnRest();
    void OnDeactivate();
    void OnActivated();
    void OnActivating();
    void SetPathFindingMode() { _isFollowingDefinedPath = true; }
    void SetGroundLayer();
    void SetFlyOverLayer();
    void UpdateBuff() {}

    // ------------------------------------------------------------ widgets (EnemyWidgets.cpp)
    EnemyUIBar* GetEnemyUIBar();
    void UpdateRewardCurrencyUI();
    void UnlinkEnemyUIBar(EnemyUIBar& bar);
    void UpdateMissionIndicator(bool enable, int textId);
    void PlayAggroFx();
    // The smoke cloud and poof where the robot falls apart, with or without a death animation.
    void PlayDeathSmoke();

    // ------------------------------------------------------------ reading
    engine::Transform& EnemyTransform() const;
    engine::Transform* EnemyBodyTransform() const;
    EntityType EnemyBehaviourType() const { return _enemyBehaviourType; }
    float MaxHealth() const { return static_cast<float>(stats_.Health); }
    float Damage() const { return stats_.Damage; }
    bool IsInCombat() const { return _isInCombat; }
    bool CanAttackByPlayer() const { return _canAttackByPlayer; }
    bool CanLand() const { return _canLand; }
    bool IsAvoidingWall() const { return _isAvoidingWall; }
    bool IsProtected() const { return _isProtected; }
    AppearanceType EnemyAppearanceType() const { return stats_.Appearance; }
    EnemyPackDataIDType EnemyPackID() const { return _enemyPackID; }
    RoomTypes::RoomType EnemyRoomType() const { return _enemyRoomType; }
    float CurrentHealth() const { return _currentHealth; }
    float HealthProportion() const { return stats_.Health > 0 ? _currentHealth / MaxHealth() : 0.0f; }
    bool IsFullHealth() const { return _currentHealth >= MaxHealth(); }
    bool IsDead() const { return _currentHealth <= 0.0f; }
    bool IsFollowingPath() const { return _isFollowingDefinedPath; }
    bool IsAggressiveEnemy() const { return _isAggressive; }
    bool IsBeingAttack() const { return _isBeingAttack; }
    bool CanUpdate() const { return _canUpdate; }
    bool IsInAttackState() const { return _isInAttackState; }
    bool CanPerformAttack() const { return _canPerformAttack; }
    bool IsRetreating() const { return _isRetreating; }
    bool IsRecovering() const { return _isRecovering; }
    bool HaveReachDestination() const { return _haveReachDestination; }
    bool IsExcludedFromOptimization() const { return _excludeFromOptimization; }
    BehaviourBrainType BrainType() const { return stats_.Brain; }
    float SpawnRange() const { return stats_.SpawnRange; }
    float WanderRange() const { return stats_.WanderRange; }
    float AttackRange() const { return stats_.AttackRange; }
    float GuardRange() const { return stats_.GuardRange; }
    float IdleSpeed() const { return stats_.IdleSpeed; }
    float ChaseSpeed() const { return stats_.ChaseSpeed; }
    float RetreatSpeed() const { return stats_.RetreatSpeed; }
    float TurnSpeed() const { return stats_.TurnSpeed; }
    float EventSpeedMultiplier() const { return _eventSpeedMultiplier; }
    float SizeScaleModifier() const { return _sizeScaleModifier; }
    EnemyPackView* Pack() const { return _enemyPackView; }
    EntityBehaviour* Driver() const { return entityBehaviour_.Get(); }
    EnemyUIBar* AttachedUIBar() const { return _uiBarType.Get(); }
    MissionEnemyIndicatorView* AttachedMissionIndicator() const { return _missionIndicator.Get(); }
    EnemyBackLootComponentView* AttachedBackLoot() const { return _backComponentView.Get(); }
    // The pack's parts per kill; nothing in the game asks.
    int GetSlotSpace() const;
    static float CalculateRadius(float angleDegrees, float width, float height);
    // Maximum health of a row's Health, and of an elite whose reference pack has its own.
    static int MaxHealthOf(float health);
    static int EliteMaxHealthOf(float referenceHealth, float eliteHealth);
    // One collectable piece of a drop entry: its value shared by its pieces, halves to even.
    static Currency DropPieceOf(const Currency& entry, float multiplier);
    static engine::Vector2 CalculateDirection(float angleDegrees, float width, float height);

    // The named interrupt ids the enemy sends its graph.
    void SendInterrupt(std::string_view id);

private:
    friend class EnemyAttackStep;

    // Initialisation (EnemyView.cpp).
    void ComputeStats(const EnemyPackData& row);
    void SetupAppearance();
    void SetupDestination(const EnemyPackData& row);
    void StartEntityBehaviour();

    // Frame (EnemyFrame.cpp).
    void CountTimers(float dt);
    bool Recover(float dt);
    bool WalkToDestination();
    void OnFollowingPath();
    void CountLanding(float dt);
    void CheckWalls();
    void UpdateFacing();
    void MoveTowards(engine::Vector2 point, float speed, bool worldEffect);
    void FollowWidgets();
    engine::Vector2 Position2D() const;

    // Walls (EnemyWalls.cpp).
    void SetAvoidingWall();
    bool OnPathFinding();
    void OnAvoidingWall();
    void LeaveAvoidance();
    void SetLanding();
    bool ContactsIgnored() const;
    engine::Vector2 PackAnchor() const;

    // Damage and rewards (EnemyDamage.cpp).
    void OnTakeDamage(ZapperBeamType beamType, bool playerAttack);
    void AttachHitEffect(ZapperBeamType beamType);
    void ReleaseHitEffect();
    void OnRecoverHealth();
    void OnDeath();
    void AddPlayerExp();
    void DropItems();
    void SwitchToAttackMaterial();
    void SwitchToDefaultMaterial();

    // Attacks (EnemyAttack.cpp).
    void RunAttackStep();
    void TurretAttackStep();
    void GuardAttackStep();
    void AdvanceAttackStep();
    void EnterAttackState();
    void ScanWaits();
    bool PlayerInside(float range) const;
    void FacePoint(engine::Vector2 point);
    void LockAttack();
    void CountAttackLockFallback(float dt);
    void OnChase();
    void EnableAttackDebug(bool /*show*/) {}

    // Widgets.
    void ReleaseWidgets();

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
    float _sizeScaleModifier = 1.0f;
    float _experienceProvided = 0.0f;

    bool _isInCombat = false;
    bool _canLand = false;
    bool _isAvoidingWall = false;
    bool _canCheckOnWall = true;
    bool _haveReachDestination = true;
    bool _isRetreating = false;
    bool _isInWall = false;
    bool _isInGate = false;
    bool _isRecovering = false;
    bool _isFollowingDefinedPath = false;
    bool _isInAttackState = false;
    bool _canScanTarget = true;
    bool _canPerformAttack = true;
    bool _canChasePlayer = false;
    bool _isBeingAttack = false;
    bool _canUpdate = false;
    bool rewardsGiven_ = false;

    float _onWallCheckTimer = 0.0f;
    float _recoverTimer = 0.0f;
    float _combatTimer = 0.0f;
    float _landingTimer = 0.0f;
    float _scanTargetTimer = 0.0f;
    float _performAttackTimer = 0.0f;
    float _isBeingAttackTimer = 0.0f;
    // Seconds since the attack lock began; the lock gives up once the clip plus margin passed.
    float attackLockElapsed_ = 0.0f;
    float attackLockFallback_ = 0.0f;
    bool attackLocked_ = false;

    engine::Vector2 _destinationVector2;
    engine::Vector2 _collisionWallsPositionVector2;
    std::vector<engine::Vector2> _pathFindingPathVector2;
    int _currentPathFindingIndex = -1;
    float _eventSpeedMultiplier = 0.0f;
    engine::Ref<PlayerController> _attackTarget;

    engine::Ref<EnemyUIBar> _uiBarType;
    engine::Ref<MissionEnemyIndicatorView> _missionIndicator;
    engine::Ref<EnemyBackLootComponentView> _backComponentView;
    engine::Ref<engine::ParticleSystem> _onHitParticleSystem;
    ZapperBeamType _currentOnHitBeamType = ZapperBeamType::None;
};
