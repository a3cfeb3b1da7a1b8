// The enemy's life from its pool to its pack's set-up: the stats of its row, its look, its
// destination, the start of its behaviour, and the room's pause and resume.
#include "entities/Enemy/EnemyView.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/Random.h"
#include "entities/Enemy/EnemyBackLootComponentView.h"
#include "entities/Enemy/EnemyStatusField.h"
#include "entities/Enemy/OptimizeEnemyMaterialView.h"
#include "entities/Enemy/TurretAnimationView.h"
#include "entities/EnemyPackView.h"
#include "entities/EntityBehaviour/EntityBehaviour.h"
#include "entities/EntityBehaviour/StateMachine/EntityBehaviourStateMachine.h"
#include "foundation/data/EnemyPackData.h"
#include "player/PlayerController.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/RoomView.h"
#include "world/spawning/SpawnController.h"

HOPLIN_REGISTER_COMPONENT(EnemyView);

HOPLIN_METHODS(EnemyView) {
    m.Add("SetAttackEnd", &EnemyView::SetAttackEnd);
    m.Add("ReturnToPool", &EnemyView::ReturnToPool);
    m.Add("OnAttack", &EnemyView::OnAttack);
    m.Add("StartAttack", &EnemyView::StartAttack);
    m.Add("SetAttackStateEnd", &EnemyView::SetAttackStateEnd);
    m.Add("OnCompletedAttack", &EnemyView::OnCompletedAttack);
    m.Add("SetChasePlayer", &EnemyView::SetChasePlayer);
    m.Add("OnWander", &EnemyView::OnWander);
    m.Add("OnRetreat", &EnemyView::OnRetreat);
    m.Add("OnIdle", &EnemyView::OnIdle);
    m.Add("OnRest", &EnemyView::OnRest);
    m.Add("OnDeactivate", &EnemyView::OnDeactivate);
    m.Add("OnActivated", &EnemyView::OnActivated);
    m.Add("OnActivating", &EnemyView::OnActivating);
    m.Add("SetPathFindingMode", &EnemyView::SetPathFindingMode);
    m.Add("SetGroundLayer", &EnemyView::SetGroundLayer);
    m.Add("SetFlyOverLayer", &EnemyView::SetFlyOverLayer);
    m.Add("UpdateBuff", &EnemyView::UpdateBuff);
}

namespace {

using Brain = BehaviourBrainTypes::BehaviourBrainType;

bool IsAggressiveBrain(Brain brain) {
    return brain == Brain::AtkAdvance || brain == Brain::AtkGuard || brain == Brain::AtkTurret ||
           brain == Brain::AtkPath;
}

}  // namespace

void EnemyView::Awake() {
    RegisterEnemyStatusField();
    // Robots of a pack spawn on top of each other and walk through each other and through the
    // character (their blows reach it by range, not by contact); they meet walls and gates.
    engine::Physics2D::SetLayerCollision(kEnemyLayer, kEnemyLayer, false);
    engine::Physics2D::SetLayerCollision(kEnemyLayer, kPlayerLayer, false);
    entityBehaviour_ = gameObject().GetComponent<EntityBehaviour>();
    rigidbody_ = gameObject().GetComponent<engine::Rigidbody2D>();
    _optimizeEnemyMaterialView = gameObject().GetComponentInChildren<OptimizeEnemyMaterialView>(true);
    _turretAnimationView = gameObject().GetComponent<TurretAnimationView>();
    if (engine::Transform* slot = _enemyBackSlotTransform.Get()) {
        _droneHoldSpriteRenderer = slot->gameObject().GetComponent<engine::SpriteRenderer>();
        if (slot->ChildCount() > 0)
            backSlotChild_ = &slot->GetChild(0)->gameObject();
    }
    _pathFindingPathVector2.reserve(16);
}

void EnemyView::Setup(EntityType kind) {
    if (_enemyBehaviourType == EntityType::Any)
        _enemyBehaviourType = kind;
    _enemyPackView = nullptr;
    _currentHealth = 0.0f;
    _canAttackByPlayer = false;
    _isProtected = false;
    _isInCombat = false;
    _isInAttackState = false;
    _canPerformAttack = true;
    _canScanTarget = true;
    _canCheckOnWall = true;
    _isBeingAttack = false;
    _isRecovering = false;
    _isFollowingDefinedPath = false;
    _performAttackTimer = 0.0f;
    attackLocked_ = false;
    rewardsGiven_ = false;
    _eventSpeedMultiplier = 0.0f;
    _pathFindingPathVector2.clear();
    _currentPathFindingIndex = -1;
    _attackTarget = nullptr;
}

void EnemyView::InitializeEnemy(EnemyPackView& pack, const EnemyPackData& row) {
    engine::Animator* animator = _enemyAnimator.Get();
    if (animator && row.EnemyBehaviourData.BehaviourType != EntityType::TowerTurretT3)
        animator->SetCullingMode(engine::AnimatorCullingMode::CullCompletely);

    _enemyPackView = &pack;
    _enemyPackID = row.PackId;
    _enemyRoomType = row.RoomType;
    _canChasePlayer = false;
    _experienceProvided = row.ExperienceProvided;
    ComputeStats(row);
    SetupAppearance();
    SwitchToDefaultMaterial();

    _isInWall = false;
    _isRetreating = false;
    _isAvoidingWall = false;
    _isProtected = false;
    _currentHealth = MaxHealth();
    SetupDestination(row);

    _isAggressive = IsAggressiveBrain(stats_.Brain);
    RoomController* rooms = RoomController::Instance();
    const AreaSpawnPointData* spawnPoint =
        rooms ? rooms->GetSpawnPointData(row.RoomType, row.Spawnpoint) : nullptr;
    const AreaSpawnPointData* destination =
        rooms && row.UseDestinationPoint ? rooms->GetDestiantionPointData(row.RoomType, row.DestinationPoint)
                                         : nullptr;
    if (EntityBehaviour* driver = Driver()) {
        driver->SetupEntityBehaviour(row.EnemyBehaviourData.BehaviourType, stats_.Brain,
                                     row.EnemyBehaviourData, spawnPoint, row.UseDestinationPoint, destination,
                                     this);
        const PlayerController* player = PlayerController::Instance();
        if (player && player->BuffIsActive(BuffTypes::BuffType::DiscoParty))
            UpdateEnemyMovementSpeedMultiplier(player->GetBuffValue(BuffTypes::BuffType::DiscoParty, 2));
    }
    if (animator)
        animator->SetFloat("Random", stats_.Damage > 0.0f ? 0.0f : engine::Random::Value());

    const bool excluded =
        rooms && std::find(rooms->ExcludedCheckPack().begin(), rooms->ExcludedCheckPack().end(),
                           _enemyPackID) != rooms->ExcludedCheckPack().end();
    if (excluded) {
        _excludeFromOptimization = true;
        SetResume();
    } else {
        _excludeFromOptimization = false;
        SetPause();
    }

    if (stats_.Brain == Brain::AtkPath && _pathFindingPath != NavigationController::PathType::None) {
        SendInterrupt("SetPathFindingMode");
        _isFollowingDefinedPath = true;
    } else {
        StartEntityBehaviour();
    }
    if (animator)
        animator->SetBool("Flyable", _flyableEnemy);
}

void EnemyView::ComputeStats(const EnemyPackData& row) {
    std::optional<float> eliteReferenceHealth;
    if (row.EnemyBehaviourData.AppearanceType == AppearanceType::Elite) {
        RoomController* rooms = RoomController::Instance();
        RoomView* room = rooms ? rooms->GetRoomView(row.RoomType) : nullptr;
        const EnemyPackView* reference =
            room && _enemyPackView ? room->GetEnemyPackView(_enemyPackView->ReferencePackId) : nullptr;
        if (reference && reference->PackData)
            eliteReferenceHealth = reference->PackData->EnemyBehaviourData.Health;
    }
    stats_ = EnemyStats::FromRow(row.EnemyBehaviourData, eliteReferenceHealth);
}

void EnemyView::SetupAppearance() {
    _sizeScaleModifier = stats_.Appearance == AppearanceType::Elite ? 1.35f : 1.05f;
    if (engine::Transform* root = _enemyRootTransform.Get())
        root->SetLocalScale({_sizeScaleModifier, _sizeScaleModifier, 1.0f});
    engine::Transform* slot = _enemyBackSlotTransform.Get();
    if (stats_.Appearance == AppearanceType::Elite && slot && !_backComponentView) {
        SpawnController* spawner = SpawnController::Instance();
        EnemyBackLootComponentView* loot =
            spawner ? spawner->SpawnObject<EnemyBackLootComponentView>(
                          WorldTypes::ObjectType::EnemyBackLootComponent, slot, engine::Vector2{},
                          SpawnTypes::SpawnPositionType::LocalPosition)
                    : nullptr;
        if (loot) {
            _backComponentView = loot;
            loot->Initialized(_enemyPackView &&
                              _enemyPackView->DropsCurrency(CurrencyTypes::CurrencyType::DiamondCurrency));
        }
        if (engine::GameObject* child = backSlotChild_.Get())
            child->SetActive(false);
    }
    if (engine::SpriteRenderer* held = _droneHoldSpriteRenderer.Get())
        held->SetSprite("");
}

void EnemyView::SetupDestination(const EnemyPackData& row) {
    RoomController* rooms = RoomController::Instance();
    const AreaSpawnPointData* destination =
        rooms && row.UseDestinationPoint ? rooms->GetDestiantionPointData(row.RoomType, row.DestinationPoint)
                                         : nullptr;
    engine::Collider2D* foot = _footCollider2D.Get();
    if (row.UseDestinationPoint) {
        if (foot && _avoidWallToDestinationPoint)
            foot->SetEnabled(false);
        _haveReachDestination = false;
        if (destination && destination->_spawnPointTransform) {
            const engine::Vector3 p = destination->_spawnPointTransform->Position();
            _destinationVector2 = {p.x, p.y};
        } else {
            _destinationVector2 = Position2D();
        }
        _canAttackByPlayer = false;
    } else {
        _canAttackByPlayer = true;
        _haveReachDestination = true;
        if (foot)
            foot->SetIsTrigger(_enableFlyOver || _enableCrossOverWall);
    }
}

void EnemyView::StartEntityBehaviour() {
    engine::Animator* animator = _enemyAnimator.Get();
    if (!animator)
        return;
    animator->SetFloat("TimeScale", 1.0f);
    if (EntityBehaviour* driver = Driver())
        driver->OnStartMovement();
}

// ---------------------------------------------------------------- the room's controls

void EnemyView::SetPause() {
    if (_excludeFromOptimization)
        return;
    _canUpdate = false;
    if (EntityBehaviour* driver = Driver()) {
        driver->EnableUpdate(false);
        driver->StopMovement();
    }
}

bool EnemyView::SetResume() {
    _canUpdate = true;
    if (EntityBehaviour* driver = Driver())
        driver->EnableUpdate(true);
    return true;
}

void EnemyView::UpdateEnemyMovementSpeedMultiplier(float multiplier) {
    _eventSpeedMultiplier = multiplier;
    if (EntityBehaviour* driver = Driver())
        driver->UpdateEventSpeedMultiplier(multiplier);
}

void EnemyView::SetDeActivate() {
    SendInterrupt("SetDeActivate");
}

void EnemyView::SetSortingLayer(std::string_view layerName, int order) {
    if (_enableFlyOver)
        return;
    if (engine::SortingGroup* group = _enemySortingGroup.Get()) {
        group->SetSortingLayerName(std::string(layerName));
        group->SetSortingOrder(order);
    }
}

void EnemyView::SendInterrupt(std::string_view id) {
    EntityBehaviour* driver = Driver();
    if (EntityBehaviourStateMachine* graph = driver ? driver->StateMachine() : nullptr)
        graph->CallInterupt(id);
}

bool EnemyView::IsWithinWanderRadius() const {
    const EntityBehaviour* driver = Driver();
    if (!driver || !driver->GetEnemyBehaviourData() || !driver->StateMachine())
        return false;
    return driver->IsPositionWithinRestrictedRange(driver->CurrentAreaCentre(), stats_.SpawnRange);
}

bool EnemyView::IsPositionWithinRadius(float x, float y, float radius) const {
    if (radius <= 0.0f)
        return false;
    const engine::Vector2 p = Position2D();
    const float dx = (x - p.x) / radius;
    const float dy = (y - p.y) / (0.75f * radius);
    return dx * dx + dy * dy <= 1.0f;
}

// ---------------------------------------------------------------- reading

engine::Transform& EnemyView::EnemyTransform() const {
    return gameObject().transform();
}

engine::Transform* EnemyView::EnemyBodyTransform() const {
    engine::Transform* body = _enemyBodyTransform.Get();
    return body ? body : &gameObject().transform();
}

engine::Vector2 EnemyView::Position2D() const {
    const engine::Vector3 p = gameObject().transform().Position();
    return {p.x, p.y};
}

int EnemyView::GetSlotSpace() const {
    return _enemyPackView ? _enemyPackView->PartsDropped : 0;
}

int EnemyView::MaxHealthOf(float health) {
    return EnemyStats::MaxHealthOf(health);
}

int EnemyView::EliteMaxHealthOf(float referenceHealth, float eliteHealth) {
    return EnemyStats::EliteMaxHealthOf(referenceHealth, eliteHealth);
}

float EnemyView::CalculateRadius(float angleDegrees, float width, float height) {
    const float a = angleDegrees * 3.14159265358979f / 180.0f;
    const float x = std::cos(a) * width / 2.0f;
    const float y = std::sin(a) * height / 2.0f;
    return std::sqrt(x * x + y * y);
}

engine::Vector2 EnemyView::CalculateDirection(float angleDegrees, float width, float height) {
    const float a = angleDegrees * 3.14159265358979f / 180.0f;
    return {std::cos(a) * width / 2.0f, std::sin(a) * height / 2.0f};
}
