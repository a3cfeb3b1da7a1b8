// The enemy's life from its pool to its pack's set-up: the stats of its row, its look, its
// destination, the start of its behaviour, the room's pause and resume, and the return to the
// pool.
#include "entities/Enemy/EnemyView.h"

#include <algorithm>
#include <cmath>

#include "devtools/logging/RequireInstance.h"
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
#include "entities/Enemy/EnemyStatusField.h"
#include "entities/Enemy/OptimizeEnemyMaterialView.h"
#include "entities/Enemy/TurretAnimationView.h"
#include "entities/EnemyPackView.h"
#include "entities/EntityBehaviour/EntityBehaviour.h"
#include "entities/EntityBehaviour/StateMachine/EntityBehaviourStateMachine.h"
#include "foundation/data/EnemyPackData.h"
#include "foundation/pools/PoolController.h"
#include "player/PlayerController.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/RoomView.h"

HOPLIN_REGISTER_COMPONENT(EnemyView);

// The strings are the names the graph's nodes invoke, so a method renamed in C++ must keep its
// string here.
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

// The four attacking brains count as aggressive. InitializeEnemy stores the answer in
// _isAggressive, which later decides how the enemy leaves a wall avoidance.
bool IsAggressiveBrain(Brain brain) {
    return brain == Brain::AtkAdvance || brain == Brain::AtkGuard || brain == Brain::AtkTurret ||
           brain == Brain::AtkPath;
}

}  // namespace

void EnemyView::Awake() {
    // _canUpdate starts out false, so LateUpdate stays out of the dispatch until SetResume lets it
    // in.
    SetPhasesIdle(kLateUpdatePhase, !_canUpdate);
    RegisterEnemyStatusField();
    // Robots of a pack spawn on top of each other and walk through each other and through the
    // character (their blows reach it by range, not by contact); they meet walls and gates.
    engine::Physics2D::SetLayerCollision(kEnemyLayer, kEnemyLayer, false);
    engine::Physics2D::SetLayerCollision(kEnemyLayer, kPlayerLayer, false);
    // These references may stay empty: each use goes through Get() or Driver() and checks for
    // null, so a template without a turret or material view still works.
    entityBehaviour_ = gameObject().GetComponent<EntityBehaviour>();
    rigidbody_ = gameObject().GetComponent<engine::Rigidbody2D>();
    _optimizeEnemyMaterialView = gameObject().GetComponentInChildren<OptimizeEnemyMaterialView>(true);
    _turretAnimationView = gameObject().GetComponent<TurretAnimationView>();
    if (engine::Transform* slot = _enemyBackSlotTransform.Get()) {
        _droneHoldSpriteRenderer = slot->gameObject().GetComponent<engine::SpriteRenderer>();
        if (slot->ChildCount() > 0)
            backSlotChild_ = &slot->GetChild(0)->gameObject();
    }
}

// Clears what the body's previous life left behind. Health of 0 makes IsDead() true, and
// _canAttackByPlayer is off, so the body counts as dead and untouchable until InitializeEnemy
// fills in its row.
void EnemyView::Setup(EntityType kind) {
    UnsettleFrame();
    // A type set on the template wins; only Any takes the pool's kind. The type then stays for
    // later lives, and ReturnToPool uses it to name the pool the body goes back to.
    if (_enemyBehaviourType == EntityType::Any)
        _enemyBehaviourType = kind;
    _enemyPackView = nullptr;
    _currentHealth = 0.0f;
    _canAttackByPlayer = false;
    _isProtected = false;
    _isInCombat = false;
    attack_.Reset();
    pathFinding_.Reset();
    damage_.Reset();
    _eventSpeedMultiplier = 0.0f;
}

// Runs after Setup, once the pack and its row are known. The order matters: pack, stats, look and
// health, ways, driver, then pause or resume, and the start of the behaviour last.
void EnemyView::InitializeEnemy(EnemyPackView& pack, const EnemyPackData& row) {
    UnsettleFrame();
    engine::Animator* animator = _enemyAnimator.Get();
    // TowerTurretT3 keeps the culling mode its animator already has; the other types are switched
    // to CullCompletely.
    if (animator && row.EnemyBehaviourData.BehaviourType != EntityType::TowerTurretT3)
        animator->SetCullingMode(engine::AnimatorCullingMode::CullCompletely);

    // Must be set before ComputeStats, which reads an elite's reference pack id through this
    // pointer.
    _enemyPackView = &pack;
    _enemyPackID = row.PackId;
    _enemyRoomType = row.RoomType;
    attack_.Initialize();
    _experienceProvided = row.ExperienceProvided;
    // Everything below leans on these stats: the scale in SetupAppearance, MaxHealth(), the brain
    // handed to the driver and the choice of start at the end.
    ComputeStats(row);
    SetupAppearance();
    SwitchToDefaultMaterial();

    _isRetreating = false;
    _isProtected = false;
    _currentHealth = MaxHealth();
    RoomController* rooms = RequireInstance<RoomController>("an enemy's spawn and destination points");
    // Both points may be null: without a room controller neither is looked up, and a row that uses
    // no destination point leaves that one null.
    const AreaSpawnPointData* spawnPoint =
        rooms ? rooms->GetSpawnPointData(row.RoomType, row.Spawnpoint) : nullptr;
    const AreaSpawnPointData* destination =
        rooms && row.UseDestinationPoint ? rooms->GetDestiantionPointData(row.RoomType, row.DestinationPoint)
                                         : nullptr;
    pathFinding_.Initialize(row, destination);

    _isAggressive = IsAggressiveBrain(stats_.Brain);
    if (EntityBehaviour* driver = Driver()) {
        driver->SetupEntityBehaviour(row.EnemyBehaviourData.BehaviourType, stats_.Brain,
                                     row.EnemyBehaviourData, spawnPoint, row.UseDestinationPoint, destination,
                                     this);
        // A scene without the character has no buffs to speed the enemy up.
        const PlayerController* player = PlayerController::Instance();
        // An enemy that spawns while the buff is already running picks up its speed here, since
        // Setup put the multiplier back to 0.
        if (player && player->BuffIsActive(BuffTypes::BuffType::DiscoParty))
            UpdateEnemyMovementSpeedMultiplier(player->GetBuffValue(BuffTypes::BuffType::DiscoParty, 2));
    }
    // An enemy that deals damage gets a fixed 0; one that deals none gets a random value, so
    // harmless enemies can differ from each other.
    if (animator)
        animator->SetFloat("Random", stats_.Damage > 0.0f ? 0.0f : engine::Random::Value());

    const bool excluded =
        rooms && std::find(rooms->ExcludedCheckPack().begin(), rooms->ExcludedCheckPack().end(),
                           _enemyPackID) != rooms->ExcludedCheckPack().end();
    if (excluded) {
        // The flag has to be written before the pause or resume call, because SetPause returns at
        // once while it is true. It also overwrites the value set on the template.
        _excludeFromOptimization = true;
        SetResume();
    } else {
        _excludeFromOptimization = false;
        // An enemy outside the excluded packs starts paused, with its driver's update off, and
        // waits for SetResume.
        SetPause();
    }

    // A path brain with a defined path is sent straight into path finding. OnStartMovement is not
    // called for it here; with no path set it starts like the others.
    if (stats_.Brain == Brain::AtkPath &&
        pathFinding_._pathFindingPath != NavigationController::PathType::None) {
        SendInterrupt("SetPathFindingMode");
        pathFinding_.SetPathFindingMode();
    } else {
        StartEntityBehaviour();
    }
    if (animator)
        animator->SetBool("Flyable", _flyableEnemy);
}

// Only an elite looks up a reference pack. The optional stays empty when the room, the pack or its
// data is not found, and FromRow is then called without a reference health.
void EnemyView::ComputeStats(const EnemyPackData& row) {
    std::optional<float> eliteReferenceHealth;
    if (row.EnemyBehaviourData.AppearanceType == AppearanceType::Elite) {
        RoomController* rooms = RequireInstance<RoomController>("an elite's health from its reference pack");
        RoomView* room = rooms ? rooms->GetRoomView(row.RoomType) : nullptr;
        const EnemyPackView* reference =
            room && _enemyPackView ? room->GetEnemyPackView(_enemyPackView->ReferencePackId) : nullptr;
        if (reference && reference->PackData)
            eliteReferenceHealth = reference->PackData->EnemyBehaviourData.Health;
    }
    stats_ = EnemyStats::FromRow(row.EnemyBehaviourData, eliteReferenceHealth);
}

void EnemyView::SetupAppearance() {
    // The scale is assigned, not multiplied, so a body used again from the pool does not grow with
    // each life: an elite that comes back as a normal enemy goes from 1.35 to 1.05.
    _sizeScaleModifier = stats_.Appearance == AppearanceType::Elite ? 1.35f : 1.05f;
    if (engine::Transform* root = _enemyRootTransform.Get())
        root->SetLocalScale({_sizeScaleModifier, _sizeScaleModifier, 1.0f});
    if (stats_.Appearance == AppearanceType::Elite)
        widgets_.AttachBackLoot();
    if (engine::SpriteRenderer* held = _droneHoldSpriteRenderer.Get())
        held->SetSprite("");
}

void EnemyView::StartEntityBehaviour() {
    engine::Animator* animator = _enemyAnimator.Get();
    // Without an animator the driver is not told to start moving either.
    if (!animator)
        return;
    animator->SetFloat("TimeScale", 1.0f);
    if (EntityBehaviour* driver = Driver())
        driver->OnStartMovement();
}

// ---------------------------------------------------------------- the room's controls

void EnemyView::SetPause() {
    // Enemies of excluded packs ignore the room's pause and keep running.
    if (_excludeFromOptimization)
        return;
    // Only LateUpdate is taken out of the dispatch here. Update goes separately, once FrameSettled
    // finds nothing left to do, so running timers can still finish during a pause.
    _canUpdate = false;
    SetPhasesIdle(kLateUpdatePhase, true);  // LateUpdate does nothing while paused
    if (EntityBehaviour* driver = Driver()) {
        driver->EnableUpdate(false);
        driver->StopMovement();
    }
}

// Undoes SetPause and ignores the exclusion flag, so InitializeEnemy can use it for excluded packs
// too. The result is true in every case.
bool EnemyView::SetResume() {
    // A paused enemy may have settled and dropped its Update, so that phase has to be woken as
    // well as LateUpdate.
    UnsettleFrame();
    _canUpdate = true;
    SetPhasesIdle(kLateUpdatePhase, false);
    if (TurretAnimationView* turret = _turretAnimationView.Get())
        turret->OnEnemyResumed();
    if (EntityBehaviour* driver = Driver())
        driver->EnableUpdate(true);
    return true;
}

// The value is not clamped: 0 or less makes IsDead() true, and more than the maximum still counts
// as full health. The frame is woken first because full health is one of the conditions for
// settling.
void EnemyView::SetCurrentHealth(float health) {
    UnsettleFrame();
    _currentHealth = health;
}

// The value is an addition to normal speed, not a factor: 0 changes nothing, and 0.5 makes the
// walk around walls 1.5 times as fast. It is kept here even when there is no driver to pass it to.
void EnemyView::UpdateEnemyMovementSpeedMultiplier(float multiplier) {
    _eventSpeedMultiplier = multiplier;
    if (EntityBehaviour* driver = Driver())
        driver->UpdateEventSpeedMultiplier(multiplier);
}

void EnemyView::SetDeActivate() {
    SendInterrupt("SetDeActivate");
}

void EnemyView::SetSortingLayer(std::string_view layerName, int order) {
    // A flying enemy's sorting is left to its own handling, so the room cannot pull it down to
    // another layer.
    if (pathFinding_.FliesOver())
        return;
    if (engine::SortingGroup* group = _enemySortingGroup.Get()) {
        group->SetSortingLayerName(std::string(layerName));
        group->SetSortingOrder(order);
    }
}

// The interrupt is dropped silently when the enemy has no driver or the driver has no graph, so
// callers need not check.
void EnemyView::SendInterrupt(std::string_view id) {
    EntityBehaviour* driver = Driver();
    if (EntityBehaviourStateMachine* graph = driver ? driver->StateMachine() : nullptr)
        graph->CallInterupt(id);
}

// The range is the row's spawn range around the driver's current area centre. Missing data gives
// false, which callers treat as being outside the area.
bool EnemyView::IsWithinWanderRadius() const {
    const EntityBehaviour* driver = Driver();
    if (!driver || !driver->GetEnemyBehaviourData() || !driver->StateMachine())
        return false;
    return driver->IsPositionWithinRestrictedRange(driver->CurrentAreaCentre(), stats_.SpawnRange);
}

// The area is an ellipse three quarters as high as it is wide, with its edge included. For a
// radius of 2 it reaches 2 to the side but 1.5 up: a point 1.5 above gives dy = 1 and is inside,
// one 1.6 above gives about 1.07 and is outside. A radius of 0 or less is refused before the
// divisions.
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

// Falls back to the enemy's own transform, so the pointer returned is not null even if the
// template names no body.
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

// The angle is the ellipse's parameter, not the direction seen from the centre. With width 4 and
// height 2, 0 degrees gives 2 and 90 gives 1, while 45 gives the point (1.41, 0.71), which lies at
// about 27 degrees and 1.58 away.
float EnemyView::CalculateRadius(float angleDegrees, float width, float height) {
    const float a = angleDegrees * 3.14159265358979f / 180.0f;
    const float x = std::cos(a) * width / 2.0f;
    const float y = std::sin(a) * height / 2.0f;
    return std::sqrt(x * x + y * y);
}

// Gives the edge point whose length CalculateRadius returns, so the vector is not of unit length.
engine::Vector2 EnemyView::CalculateDirection(float angleDegrees, float width, float height) {
    const float a = angleDegrees * 3.14159265358979f / 180.0f;
    return {std::cos(a) * width / 2.0f, std::sin(a) * height / 2.0f};
}

// ---------------------------------------------------------------- the body's look and its end

void EnemyView::SwitchToAttackMaterial() {
    if (OptimizeEnemyMaterialView* materials = _optimizeEnemyMaterialView.Get())
        materials->SwitchToAttackMaterial();
}

void EnemyView::SwitchToDefaultMaterial() {
    if (OptimizeEnemyMaterialView* materials = _optimizeEnemyMaterialView.Get())
        materials->SwitchToDefaultMaterial();
}

// Widgets and the hit effect are let go first, so they do not stay with a body waiting in the
// pool. The pack is told next, and the body is handed back last.
void EnemyView::ReturnToPool() {
    widgets_.Release();
    damage_.ReleaseHitEffect();
    if (TurretAnimationView* turret = _turretAnimationView.Get())
        turret->Reset();
    EnemyPackView* pack = _enemyPackView;
    // Cleared before RemoveEnemy runs, so anything that call reaches already sees this enemy
    // without a pack.
    _enemyPackView = nullptr;
    if (pack)
        pack->RemoveEnemy(gameObject());
    // The pools may already be gone while the scene is torn down; the body goes with it.
    if (PoolController* pools = PoolController::Instance())
        pools->ReturnPooledEntity(_enemyBehaviourType, gameObject());
}
