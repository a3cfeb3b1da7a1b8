/*
 * Drags a block toward a puller in small steps, each of which replaces the position tween of the
 * step before. Pull works out the speed, starts the tween and ends in OnPull, which updates the
 * effect, the animator and the warning label. Collision callbacks set the obstacle flag that the
 * next OnPull reads, and Update times the pause between labels. StopPull ends the sequence: it
 * pins the body, clears the speed state and saves the resting place.
 */
#include "world/devices/PullObjectView.h"

#include <algorithm>

#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "foundation/pools/PoolController.h"
#include "world/WorldController.h"
#include "world/devices/RepairAndPullSupport.h"
#include "world/objects/PopUpTextLabelView.h"
#include "world/objects/SavableGameObjectView.h"
#include "world/spawning/SpawnController.h"

HOPLIN_REGISTER_COMPONENT(PullObjectView);

HOPLIN_METHODS(PullObjectView) {
    m.Add("SetLock", &PullObjectView::SetLock);
    m.Add("SetOnCharging", &PullObjectView::SetOnCharging);
    m.Add("SetOnStopCharging", &PullObjectView::SetOnStopCharging);
}

namespace {

constexpr float kPullTweenSeconds = 0.5f;
constexpr float kLabelHeight = 2.0f;
constexpr float kStuckSpeed = 0.25f;
constexpr float kSamePlace = 1e-5f;
const engine::Color kLabelBackground{255.0f / 255.0f, 11.0f / 255.0f, 0.0f, 1.0f};

}  // namespace

float PullObjectView::MaxSpeedFor(float strength, float mass) {
    if (strength < mass)
        return 0.0f;
    // Ten units of strength above the mass span the whole range. With mass 1 and strength 6, t is
    // 0.5 and the limit is 0.5 + 124.75 = 125.25.
    const float t = std::clamp((strength - mass) / 10.0f, 0.0f, 10.0f);
    return 0.5f + 249.5f * std::min(t, 1.0f);
}

void PullObjectView::Awake() {
    _blockRigidbody2D = gameObject().GetComponent<engine::Rigidbody2D>();
    _blockAnimator = gameObject().GetComponent<engine::Animator>();
    _saveableGameObject = gameObject().GetComponent<SavableGameObjectView>();
}

// Falls back to the block's own transform when none is set, as the two getters below do, so
// callers get a usable pointer either way.
engine::Transform* PullObjectView::BlockBodyTransform() const {
    return _blockBodyTransform ? _blockBodyTransform.Get() : &transform();
}

engine::Transform* PullObjectView::PullObjectRootTransform() const {
    return _blockRootTransform ? _blockRootTransform.Get() : &transform();
}

engine::Transform* PullObjectView::PullObjectChargeTransform() const {
    return _blockChargeTransform ? _blockChargeTransform.Get() : &transform();
}

engine::Vector2 PullObjectView::Position2D() const {
    // While the body is simulated, its position is the one to trust for pulling and saving;
    // otherwise the transform is read.
    if (const engine::Rigidbody2D* body = _blockRigidbody2D.Get(); body && body->IsSimulated())
        return body->Position();
    const engine::Vector3 p = transform().Position();
    return {p.x, p.y};
}

// Pull tests neither this nor the lock, so the caller has to ask first. A gated block whose
// mission is None can't be pulled at all, since None never counts as current.
bool PullObjectView::CheckCanPull() const {
    return !_onlyPullableOnMissions || IsCurrentMission(_pullableMissionID);
}

void PullObjectView::Pull(engine::Transform& pullerTransform, float strength) {
    const engine::Vector2 from = Position2D();
    const engine::Vector3 puller = pullerTransform.Position();
    const engine::Vector2 offset = engine::Vector2{puller.x, puller.y} - from;
    // A block practically on top of the puller gets a zero direction, because an offset of almost
    // no length has no meaningful normal.
    const engine::Vector2 direction =
        offset.Magnitude() <= kSamePlace ? engine::Vector2{} : offset.Normalized();

    // Adds one frame's time per call, so Pull is to be called once per frame; a second call would
    // run through the curve twice as fast.
    _pullDuration += engine::Time::DeltaTime();
    const float factor = _pullCurveType.Evaluate(_pullDuration);
    // The limit is worked out on the first step and kept until StopPull puts -1 back, so a
    // strength that changes in mid-pull has no effect. A limit of 0 means too weak and is kept
    // like any other.
    if (_maxSpeed <= -1.0f)
        _maxSpeed = MaxSpeedFor(strength, _mass);
    _currentSpeed = factor * _maxSpeed;

    // The previous step's tween must go first, or two tweens would write the same body's position.
    _rigidBodytweenType.Kill();
    if (engine::Rigidbody2D* body = _blockRigidbody2D.Get()) {
        // Frees movement but not rotation for the step. The tween's completion freezes everything
        // again, so a block whose pull steps cease is pinned after half a second even before
        // StopPull.
        body->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
        // The step's length is speed times frame time: at speed 100 and 0.02 s per frame the
        // target lies 2 units away.
        const engine::Vector2 target = from + direction * (_currentSpeed * engine::Time::DeltaTime());
        // The tween outlives this call, so its callbacks hold a reference they can test, in case
        // the body is gone by then.
        engine::Ref<engine::Rigidbody2D> moved = body;
        _rigidBodytweenType = engine::Tween::To<engine::Vector2>(
                                  [moved] { return moved ? moved->Position() : engine::Vector2{}; },
                                  [moved](engine::Vector2 p) {
                                      if (moved)
                                          moved->SetPosition(p);
                                  },
                                  target, kPullTweenSeconds)
                                  .SetEase(engine::Ease::Linear)
                                  .SetTarget(this)
                                  .OnComplete([moved] {
                                      if (moved)
                                          moved->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
                                  });
    }
    OnPull();
}

void PullObjectView::OnPull() {
    HoldPullEffect();
    if (engine::Animator* animator = _blockAnimator.Get()) {
        animator->SetBool("NotInStrength", _currentSpeed == 0.0f || _encounterObstacle);
        animator->SetBool("IsPulling", true);
        // Exact equality holds when the curve returns 1, as 1 times the limit is the limit itself;
        // a curve that levels off at 0.99 never sets this flag.
        animator->SetBool("IsInMaxSpeed", _currentSpeed == _maxSpeed && _maxSpeed > 0.0f);
    }
    if (!_canShowPopUp)
        return;
    // A curve value of 0 also gives zero speed, so the limit is tested too: it is 0 just when the
    // strength is below the mass.
    if (_maxSpeed == 0.0f && _currentSpeed == 0.0f)
        ShowPopUpLabel(kTooHeavyText);
    else if (_encounterObstacle)
        ShowPopUpLabel(kStuckText);
}

void PullObjectView::ShowPopUpLabel(const char* text) {
    SpawnController* spawner = SpawnController::Instance();
    if (!spawner)
        return;
    const WorldController* world = WorldController::Instance();
    engine::Transform* canvas = world ? world->_worldCanvasRectTransform.Get() : nullptr;
    const engine::Vector2 at = Position2D() + engine::Vector2{0.0f, kLabelHeight};
    PopUpTextLabelView* label = spawner->SpawnObject<PopUpTextLabelView>(
        WorldTypes::ObjectType::PopUpTextLabel, canvas, at, SpawnTypes::SpawnPositionType::WorldPosition);
    // The pause starts only once a label exists; after a failed spawn the next pull step tries
    // again.
    if (!label)
        return;
    label->Initialized(text, kLabelBackground, engine::Color::White(), 0.0f);
    _canShowPopUp = false;
    _showPopUpTimer = 0.0f;
}

void PullObjectView::Update() {
    // The pause runs down only after InitializePullObject; before that, a shown label blocks
    // further ones until Setup allows them.
    if (!_initialized || _canShowPopUp)
        return;
    _showPopUpTimer += engine::Time::DeltaTime();
    if (_showPopUpTimer > _showPopUpInterval)
        AllowPopUps();
}

void PullObjectView::AllowPopUps() {
    _showPopUpTimer = 0.0f;
    _canShowPopUp = true;
}

void PullObjectView::CheckObstacle() {
    engine::Rigidbody2D* body = _blockRigidbody2D.Get();
    // Slowness means stuck only during a pull; a block at rest that touches something is not
    // stuck.
    if (_currentSpeed <= 0.0f || !body)
        return;
    if (body->Velocity().Magnitude() < kStuckSpeed) {
        _encounterObstacle = true;
        body->SetVelocity({});
    }
}

void PullObjectView::OnCollisionEnter2D(const engine::Collision2D& /*collision*/) {
    CheckObstacle();
}

void PullObjectView::OnCollisionStay2D(const engine::Collision2D& /*collision*/) {
    CheckObstacle();
}

// Leaving any collider clears the flag; if another one still holds the block, the next stay
// callback sets it again. StopPull leaves the flag as it is.
void PullObjectView::OnCollisionExit2D(const engine::Collision2D& /*collision*/) {
    _encounterObstacle = false;
}

void PullObjectView::StopPull() {
    // Killed before the body is frozen and the position saved, so no leftover step moves the block
    // afterwards.
    _rigidBodytweenType.Kill();
    if (engine::Rigidbody2D* body = _blockRigidbody2D.Get()) {
        body->SetVelocity({});
        body->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    }
    ReleasePullEffect();
    _pullDuration = 0.0f;
    _currentSpeed = 0.0f;
    _maxSpeed = -1.0f;
    if (engine::Animator* animator = _blockAnimator.Get()) {
        animator->SetBool("NotInStrength", false);
        animator->SetBool("IsPulling", false);
        animator->SetBool("IsInMaxSpeed", false);
    }
    SavePosition();
}

void PullObjectView::InitializePullObject(float x, float y) {
    SetPosition(x, y);
    _initialized = true;
}

void PullObjectView::InitializePullObject() {
    _initialized = true;
}

void PullObjectView::SavePosition() {
    if (SavableGameObjectView* savable = _saveableGameObject.Get())
        savable->SaveObjectPosition(Position2D());
}

// Writes both transform and body so that Position2D gives the same answer from either. It doesn't
// save; that takes SavePosition.
void PullObjectView::SetPosition(float x, float y) {
    transform().SetPosition({x, y, 0.0f});
    if (engine::Rigidbody2D* body = _blockRigidbody2D.Get())
        body->SetPosition({x, y});
}

void PullObjectView::SetOnCharging() {
    if (engine::Animator* animator = _blockAnimator.Get())
        animator->SetBool("IsCharging", true);
}

void PullObjectView::SetOnStopCharging() {
    if (engine::Animator* animator = _blockAnimator.Get())
        animator->SetBool("IsCharging", false);
}

void PullObjectView::Setup(WorldTypes::ObjectType /*kind*/) {
    AllowPopUps();
    _encounterObstacle = false;
    if (engine::Rigidbody2D* body = _blockRigidbody2D.Get())
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
}

void PullObjectView::ResetPullObject() {
    // Setup ignores the kind, so the value passed here changes nothing.
    Setup(WorldTypes::ObjectType::Block);
    if (engine::Animator* animator = _blockAnimator.Get())
        animator->Rebind();
    SetPosition(_initialPositionVector2.x, _initialPositionVector2.y);
}

void PullObjectView::ReturnToPool() {
    ReleasePullEffect();
}

void PullObjectView::HoldPullEffect() {
    // Runs on every pull step, so the check keeps one pull to one pooled effect. ReleasePullEffect
    // empties the reference, which lets the next pull take a new one.
    if (_onPullParticleSystemTransform)
        return;
    if (PoolController* pools = RequireInstance<PoolController>("the pull beam's effect"))
        _onPullParticleSystemTransform = pools->GetParticleSystemTransformAndPlay(
            WorldTypes::EffectType::LaserOnPullFx, BlockBodyTransform());
}

void PullObjectView::ReleasePullEffect() {
    ReleaseHeldEffect(WorldTypes::EffectType::LaserOnPullFx, _onPullParticleSystemTransform);
}
