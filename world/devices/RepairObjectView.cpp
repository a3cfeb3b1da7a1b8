/*
 * Runs a machine that is mended zap by zap, then stays active for good or for a timed spell that a
 * cooldown may follow. InitializeRepairObject() must come first: it loads the saved numbers,
 * spawns the bar and enters the matching state, and Update() does nothing until it has run.
 * Repair() adds progress and ends in OnActivate(); from there Update() alone advances the active
 * and cooldown timers. The On... handlers each set the state, refresh bar and animator as needed,
 * and offer the result to a throttled save. LateUpdate() places and hides the bar and counts that
 * throttle down.
 */
#include "world/devices/RepairObjectView.h"

#include "devtools/logging/RequireInstance.h"
#include "economy/Missions/MissionController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/pools/PoolController.h"
#include "world/WorldController.h"
#include "world/devices/RepairAndPullSupport.h"
#include "world/devices/RepairProgressBarView.h"
#include "world/objects/SavableGameObjectView.h"
#include "world/spawning/SpawnController.h"

HOPLIN_REGISTER_COMPONENT(RepairObjectView);

namespace {

// Minus one marks a number that was not saved, so it becomes a fresh start at zero; other values
// pass through unchanged.
float SetOrZero(float saved) {
    return saved == -1.0f ? 0.0f : saved;
}

}  // namespace

void RepairObjectView::Awake() {
    _saveableGameObject = gameObject().GetComponent<SavableGameObjectView>();
}

void RepairObjectView::OnDestroy() {
    if (RepairProgressBarView* bar = _repairProgressBarType.Get())
        bar->ReturnToPool();
}

engine::Transform* RepairObjectView::RepairObjectBodyTransform() const {
    return _repairObjectBodyTransform ? _repairObjectBodyTransform.Get() : &transform();
}

engine::Transform* RepairObjectView::RepairObjectRootTransform() const {
    return _repairObjectRootTransform ? _repairObjectRootTransform.Get() : &transform();
}

// Four units of a required ten give 0.4. A requirement of zero or less counts as fully repaired,
// which also avoids the division.
float RepairObjectView::RepairRatio() const {
    return _requiredRepairUnit > 0.0f ? _repairProgress / _requiredRepairUnit : 1.0f;
}

// In this class it decides whether the bar is hidden; Repair() tests CanRepair() instead, so a
// caller that cares about the mission asks here first.
bool RepairObjectView::CheckCanRepair() const {
    return !_onlyRepairableOnMissions || IsCurrentMission(_repairableMissionID);
}

bool RepairObjectView::MissionHidesBar() const {
    return !CheckCanRepair();
}

// The plain fields are filled in before the bar is spawned, because EnterRestoredState() reads
// them to choose a handler, and that handler shows and saves them.
void RepairObjectView::InitializeRepairObject(RepairState state, bool isActive, bool isRepairInCoolDown,
                                              float currentProgress, float activeTimer,
                                              float repairCooldownTimer) {
    _isActivated = isActive;
    _repairProgress = SetOrZero(currentProgress);
    if (isActive && _useActiveDuration)
        _activeTimer = SetOrZero(activeTimer);
    if (isRepairInCoolDown) {
        _isInRepairCooldown = true;
        _repairCooldownTimer = SetOrZero(repairCooldownTimer);
    }
    // The initial rate is a floor, not an addition: with 10 units required and a rate of 0.3, a
    // saved progress of 1 is raised to 3, while a saved 5 stays 5.
    if (_useInitialRepairRate && _repairProgress < _requiredRepairUnit * _initialRepairRate)
        _repairProgress = _requiredRepairUnit * _initialRepairRate;
    _currentRepairStateType = state;
    // A bar that is still held means the state was already entered, so a second call does not
    // spawn another or raise the events again. If no bar could be spawned, no handler runs here,
    // yet the object still counts as initialized.
    if (!_repairProgressBarType) {
        SpawnProgressBar();
        if (_repairProgressBarType)
            EnterRestoredState();
    }
    _initialized = true;
}

void RepairObjectView::SpawnProgressBar() {
    SpawnController* spawner = SpawnController::Instance();
    if (!spawner)
        return;
    const WorldController* world = WorldController::Instance();
    engine::Transform* canvas = world ? world->_worldCanvasRectTransform.Get() : nullptr;
    const engine::Vector3 root = RepairObjectRootTransform()->Position();
    _repairProgressBarType =
        spawner->SpawnObject<RepairProgressBarView>(WorldTypes::ObjectType::RepairProgressBar, canvas,
                                                    engine::Vector2{root.x, root.y + _progressBarYposition},
                                                    SpawnTypes::SpawnPositionType::WorldPosition);
}

// The flags and the progress outrank the saved state, which is consulted only when the machine is
// neither active nor cooling down and has no progress. The order matters: an active machine still
// holds its full progress, so testing progress first would show it as half repaired.
void RepairObjectView::EnterRestoredState() {
    if (_isActivated) {
        // A machine that is active for good goes through OnActivate() and so raises its activation
        // event again on load; a timed one resumes its countdown without raising it.
        if (_useActiveDuration)
            OnActivateCountDown();
        else
            OnActivate();
    } else if (_isInRepairCooldown) {
        OnRepairCoolCountDown();
    } else if (_repairProgress > 0.0f) {
        // Passing true shows the saved share in the idle state without starting the beam effect,
        // since no beam is on the machine at load.
        OnRepair(true);
    } else if (_currentRepairStateType == RepairState::Inactive) {
        // Never repaired: it shows as broken, and a machine that never ran raises no switch-off.
        OnRepairCooldownEnd();
    } else {
        OnDeActivate();
    }
}

// With 10 units required, a zap of 3 on a progress of 8 gives 11, which is cut to 10 and activates
// the machine. Once active or cooling down, further zaps return at the first test, so one repair
// is reported and activated once.
void RepairObjectView::Repair(float repairStrength) {
    if (!CanRepair())
        return;
    _repairProgress += repairStrength;
    if (_repairProgress < _requiredRepairUnit) {
        OnRepair(false);
        return;
    }
    // The exact cut to the requirement makes RepairRatio() 1, which OnStopRepair() relies on to
    // tell a finished repair from an interrupted one.
    _repairProgress = _requiredRepairUnit;
    if (MissionController* missions = RequireInstance<MissionController>("the repair missions' report"))
        missions->CheckAndAddObjective(*this);
    OnActivate();
    PlayRepairedEffect();
}

void RepairObjectView::OnRepair(bool initialize) {
    if (initialize) {
        _currentRepairStateType = RepairState::RepairIdle;
    } else {
        _currentRepairStateType = RepairState::RepairingProgress;
        HoldRepairBeamEffect();
        SetAnimatorFlags(true, false);
    }
    ShowBar(_currentRepairStateType, RepairRatio(), 0.0f);
    SaveRepairObjectState(false);
}

// A repair completed under the beam has already raised its activation; the beam leaving only
// lets go of the beam's effect.
void RepairObjectView::OnStopRepair() {
    ReleaseRepairBeamEffect();
    // The full progress is kept during a timed activation, so a beam that leaves after finishing
    // the repair does not push the state from ActivateProgress back to RepairIdle.
    if (RepairRatio() < 1.0f) {
        _currentRepairStateType = RepairState::RepairIdle;
        // The -1 tells the bar to keep the share it last showed.
        ShowBar(RepairState::RepairIdle, -1.0f, 0.0f);
        if (engine::Animator* animator = _repairObjectAnimator.Get())
            animator->SetBool("IsRepairing", false);
    }
    SaveRepairObjectState(false);
}

// For a timed activation only the state is set here; the next Update() calls
// OnActivateCountDown(), which handles the bar and animator. The save skips the throttle because
// an earlier zap may have just used up the current interval, and the activation would then be
// dropped.
void RepairObjectView::OnActivate() {
    _isActivated = true;
    if (_useActiveDuration) {
        _currentRepairStateType = RepairState::ActivateProgress;
    } else {
        _currentRepairStateType = RepairState::ActivateIdle;
        if (!_hideBarOnActive)
            ShowBar(RepairState::ActivateIdle, 1.0f, 0.0f);
        SetAnimatorFlags(false, true);
    }
    _onActivateEvent.Invoke();
    SaveRepairObjectState(true);
}

void RepairObjectView::OnActivateCountDown() {
    _currentRepairStateType = RepairState::ActivateProgress;
    // The bar empties as time passes: 5 seconds into a duration of 20 gives a ratio of 0.75 with
    // 15 seconds left.
    const float ratio = _activeDuration > 0.0f ? 1.0f - _activeTimer / _activeDuration : 0.0f;
    ShowBar(RepairState::ActivateProgress, ratio, _activeDuration - _activeTimer);
    SetAnimatorFlags(false, true);
    SaveRepairObjectState(false);
}

// With a cooldown enabled, the bar and animator are left to OnRepairCoolCountDown(), which
// Update() calls from the next frame on. Without one, the -1 leaves the bar at the share the
// countdown ran down to, about zero.
void RepairObjectView::OnDeActivate() {
    if (_enableRepairCooldown) {
        _currentRepairStateType = RepairState::CooldownProgress;
    } else {
        _currentRepairStateType = RepairState::RepairIdle;
        ShowBar(RepairState::RepairIdle, -1.0f, 0.0f);
        if (engine::Animator* animator = _repairObjectAnimator.Get())
            animator->SetBool("IsActive", false);
    }
    SaveRepairObjectState(false);
    _onDeActivateEvent.Invoke();
}

void RepairObjectView::OnRepairCoolCountDown() {
    _currentRepairStateType = RepairState::CooldownProgress;
    const float ratio =
        _repairCooldownDuration > 0.0f ? 1.0f - _repairCooldownTimer / _repairCooldownDuration : 0.0f;
    ShowBar(RepairState::CooldownProgress, ratio, _repairCooldownDuration - _repairCooldownTimer);
    SetAnimatorFlags(false, false);
    SaveRepairObjectState(false);
}

void RepairObjectView::OnRepairCooldownEnd() {
    _currentRepairStateType = RepairState::Inactive;
    ShowBar(RepairState::Inactive, 0.0f, 0.0f);
    SetAnimatorFlags(false, false);
    SaveRepairObjectState(false);
}

void RepairObjectView::Update() {
    if (!_initialized)
        return;
    const float frame = engine::Time::DeltaTime();
    // State and flag must both agree before the cooldown advances. When an activation ends,
    // OnDeActivate() sets the state and the flag follows below, so the first cooldown step falls
    // in the next frame.
    if (_currentRepairStateType == RepairState::CooldownProgress && _isInRepairCooldown) {
        _repairCooldownTimer += frame;
        OnRepairCoolCountDown();
        if (_repairCooldownTimer >= _repairCooldownDuration) {
            _repairCooldownTimer = 0.0f;
            _isInRepairCooldown = false;
            OnRepairCooldownEnd();
        }
    } else if (_currentRepairStateType == RepairState::ActivateProgress && _useActiveDuration &&
               _isActivated) {
        _activeTimer += frame;
        OnActivateCountDown();
        if (_activeTimer >= _activeDuration) {
            _activeTimer = 0.0f;
            // The flag is cleared before OnDeActivate() raises its event, so listeners already
            // find the machine inactive; the progress is zeroed afterwards, so they still read the
            // full amount.
            _isActivated = false;
            OnDeActivate();
            _repairProgress = 0.0f;
            if (_enableRepairCooldown) {
                _repairCooldownTimer = 0.0f;
                _isInRepairCooldown = true;
            }
        }
    }
    if (engine::GameObject* smoke = _smokeFXGameObject.Get())
        smoke->SetActive(!_isActivated);
}

void RepairObjectView::LateUpdate() {
    RepairProgressBarView* bar = _repairProgressBarType.Get();
    if (!bar)
        return;
    const engine::Vector3 root = RepairObjectRootTransform()->Position();
    // The bar is positioned in world space, so it is moved again each frame to follow the root: a
    // root at height 3 with an offset of 2 puts it at 5.
    bar->BarTransform().SetPosition({root.x, root.y + _progressBarYposition, root.z});
    if (MissionHidesBar()) {
        bar->BarGameObject().SetActive(false);
        return;
    }
    bar->BarGameObject().SetActive(!(_isActivated && _hideBarOnActive));
    if (_saveInCooldown) {
        _saveTimer -= engine::Time::DeltaTime();
        if (_saveTimer <= 0.0f)
            _saveInCooldown = false;
    }
}

void RepairObjectView::SetEnabled(bool enable) {
    if (enable)
        return;
    const RepairState state = _currentRepairStateType;
    // Adding the whole requirement finishes the repair whatever the progress: 4 plus 10 passes 10
    // and is cut back. An active or cooling machine is left alone, and passing true does nothing.
    if (state == RepairState::RepairingProgress || state == RepairState::RepairIdle ||
        state == RepairState::Inactive)
        Repair(_requiredRepairUnit);
}

void RepairObjectView::ResetRepairObject() {
    if (engine::Animator* animator = _repairObjectAnimator.Get())
        animator->Rebind();
    if (RepairProgressBarView* bar = _repairProgressBarType.Get())
        bar->ReturnToPool();
    // Dropping the reference lets the next InitializeRepairObject() spawn a bar and enter its
    // state; clearing the flag below stops the timers until then.
    _repairProgressBarType = nullptr;
    _initialized = false;
    SaveRepairObjectState(false);
}

void RepairObjectView::ReturnToPool() {
    ReleaseRepairBeamEffect();
    ReleaseRepairedEffect();
    // A pooled copy exists only while its pools do; they are gone only while the scene ends.
    if (PoolController* pools = PoolController::Instance())
        pools->ReturnPooledObject(_repairObjectType, gameObject());
}

// A call inside the interval is dropped, not queued. This lets the countdown handlers call it
// every frame while writing about twice a second at the default 0.5. A forced call also starts a
// new interval.
void RepairObjectView::SaveRepairObjectState(bool ignoreCooldown) {
    SavableGameObjectView* savable = _saveableGameObject.Get();
    if (!savable || (_saveInCooldown && !ignoreCooldown))
        return;
    _saveInCooldown = true;
    _saveTimer = _saveInterval;
    savable->SaveObjectRepairState(_currentRepairStateType, _isActivated, _isInRepairCooldown,
                                   _repairProgress, _activeTimer, _repairCooldownTimer);
}

void RepairObjectView::ShowBar(RepairState state, float ratio, float value) {
    if (RepairProgressBarView* bar = _repairProgressBarType.Get())
        bar->UpdateProgress(state, ratio, value);
}

void RepairObjectView::SetAnimatorFlags(bool repairing, bool active) {
    if (engine::Animator* animator = _repairObjectAnimator.Get()) {
        animator->SetBool("IsRepairing", repairing);
        animator->SetBool("IsActive", active);
    }
}

void RepairObjectView::HoldRepairBeamEffect() {
    // Every unfinished zap comes through here, so the held reference keeps a continuous beam from
    // taking a new effect from the pool each time.
    if (_onRepairParticleSystemTransform)
        return;
    if (PoolController* pools = RequireInstance<PoolController>("the repair beam's effect"))
        _onRepairParticleSystemTransform = pools->GetParticleSystemTransformAndPlay(
            WorldTypes::EffectType::LaserOnRepairFx, RepairObjectBodyTransform());
}

void RepairObjectView::ReleaseRepairBeamEffect() {
    ReleaseHeldEffect(WorldTypes::EffectType::LaserOnRepairFx, _onRepairParticleSystemTransform);
}

void RepairObjectView::PlayRepairedEffect() {
    // The reference is about to be overwritten, so an effect left from an earlier repair is
    // released first; otherwise nothing would remember it.
    ReleaseRepairedEffect();
    if (PoolController* pools = RequireInstance<PoolController>("the repaired object's effect"))
        _onRepairedParticleSystemTranform = pools->GetParticleSystemTransformAndPlay(
            WorldTypes::EffectType::ObjectOnRepairedFx, RepairObjectBodyTransform());
}

void RepairObjectView::ReleaseRepairedEffect() {
    ReleaseHeldEffect(WorldTypes::EffectType::ObjectOnRepairedFx, _onRepairedParticleSystemTranform);
}
