/*
 * Runs a robot that a buff calls in: it walks to the character, blasts around the enemy the
 * character is fighting and walks off when its time is up. FollowBuffs turns the starts and ends
 * of the buffs into activations, Update counts the session and starts attacks, and CheckEnemy
 * picks target, goal and next waypoint. FixedUpdate does the driving and the changes on arrival,
 * and shares _botState and the two destination positions with them. To get a new waypoint early,
 * it fills _checkEnemyTimer, which makes the next Update call CheckEnemy.
 */
#include "entities/Bots/TerminatorBotController.h"

#include <algorithm>

#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/util/WallClock.h"
#include "entities/Bots/BotBody.h"
#include "entities/Bots/BotStatusField.h"
#include "entities/Bots/TerminatorHud.h"
#include "entities/Bots/TerminatorMissionReport.h"
#include "entities/Enemy/EnemyView.h"
#include "entities/Navigation/NavigationController.h"
#include "foundation/assets/AssetController.h"
#include "foundation/pools/PoolController.h"
#include "foundation/save/SaveGameController.h"
#include "player/CameraController.h"
#include "player/PlayerController.h"
#include "world/WorldController.h"

HOPLIN_REGISTER_COMPONENT(TerminatorBotController);

HOPLIN_METHODS(TerminatorBotController) {
    m.Add("OnClickActivateTerminator", &TerminatorBotController::OnClickActivateTerminator);
    m.Add("TriggerAttackDamage", &TerminatorBotController::TriggerAttackDamage);
    m.Add("EnableActiveButtonUI", &TerminatorBotController::EnableActiveButtonUI);
}

namespace {

using BuffType = BuffTypes::BuffType;
using BeamType = ZapperBeamTypes::ZapperBeamType;

const engine::Vector2 kLeftScale{1.0f, 1.0f};
const engine::Vector2 kRightScale{-1.0f, 1.0f};
constexpr float kIdleSpeed = 0.1f;
constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeMagnitude = 0.3f;

engine::Vector2 Planar(engine::Vector3 v) {
    return {v.x, v.y};
}

// Without a player no buff counts as running.
bool BuffActive(BuffType type) {
    const PlayerController* player = PlayerController::Instance();
    return player && player->BuffIsActive(type);
}

// The value of the first of the two terminator buffs that runs (the timed one first).
bool RunningBuffValue(int index, float& value) {
    const PlayerController* player = PlayerController::Instance();
    if (!player)
        return false;
    for (const BuffType type : {BuffType::SummonTerminatorAD, BuffType::SummonTerminatorP})
        if (player->BuffIsActive(type)) {
            value = player->GetBuffValue(type, index);
            return true;
        }
    // The value is left untouched when neither buff runs, so callers set their default before the
    // call.
    return false;
}

}  // namespace

void TerminatorBotController::Awake() {
    if (!ClaimInstance())
        return;
    RegisterBotStatusField();
}

void TerminatorBotController::Start() {
    if (!_initialized)
        LoadSavedState();
    if (TerminatorMissionReport::ButtonUnlockedByMission()) {
        EnableActiveButtonUI(true);
    } else {
        ShowActiveButtonUI(_enableActiveButtonUI && !IsActive());
    }
    // Both begin as false, so a buff still running from an earlier session counts as starting in
    // the first Update. A robot restored at work is not restarted by that: Activate returns early
    // for it and its elapsed time is kept.
    adBuffWasActive_ = false;
    ownedBuffWasActive_ = false;
}

void TerminatorBotController::LoadSavedState() {
    WorldData* world = SaveGameController::SavedWorld();
    if (!world)
        return;
    const TerminatorBotSaveData& saved = world->GetTerminatorBotData();
    _botState = saved.BotState;
    _lastActivateTime = saved.LastActivateTime;
    _elapsedSeconds = saved.TrialElapsedTime;
    // A saved position of exactly (0, 0) is read as none, and the robot stays where the scene
    // placed it.
    if (saved.BotPosition.x != 0.0f || saved.BotPosition.y != 0.0f)
        transform().SetPosition({saved.BotPosition.x, saved.BotPosition.y, 0.0f});
    _adModeActivate = saved.AdActivateMode;
    _enableActiveButtonUI = saved.ShowActivateUI;
    _initialized = true;
}

engine::Vector2 TerminatorBotController::Position() const {
    return Planar(transform().Position());
}

// ---------------------------------------------------------------- activation

void TerminatorBotController::AdModeActive() {
    if (!_adModeActivate)
        return;
    const bool away = _botState == BotState::Deactivate || _botState == BotState::PathfindingToDeactivePoint;
    if (away)
        _elapsedSeconds = 0.0f;
    Activate(true);
}

// Switching off is immediate, without the walk that DeActivateBot begins. Switching on accepts a
// robot that is away or on its way out, so a new buff calls back one that is leaving. For a robot
// at work nothing happens, so its period is not restarted or reported twice.
void TerminatorBotController::Activate(bool active) {
    if (!_initialized)
        LoadSavedState();
    if (!active) {
        SetState(BotState::Deactivate, true);
        return;
    }
    if (_botState != BotState::Deactivate && _botState != BotState::PathfindingToDeactivePoint)
        return;
    _botState = BotState::PathfindingToPlayer;
    ActivateBot();
    TerminatorMissionReport::ReportActivated();
}

// A new active period: the record starts with no time spent.
void TerminatorBotController::ActivateBot() {
    WorldData* world = SaveGameController::SavedWorld();
    // The new period begins in memory even when there is no world to save to. With one, the record
    // starts as a copy of the saved data, so fields not set here keep their values.
    _lastActivateTime = engine::WallClock::UtcNowSeconds();
    _elapsedSeconds = 0.0f;
    if (!world)
        return;
    TerminatorBotSaveData record = world->GetTerminatorBotData();
    record.BotState = _botState;
    record.LastActivateTime = _lastActivateTime;
    record.TrialElapsedTime = _elapsedSeconds;
    record.BotPosition = Position();
    record.AdActivateMode = _adModeActivate;
    record.ShowActivateUI = _enableActiveButtonUI;
    world->SaveTerminatorBotData(record);
}

void TerminatorBotController::DeActivateBot() {
    SetState(BotState::PathfindingToDeactivePoint, true);
}

void TerminatorBotController::SaveBotState() {
    WorldData* world = SaveGameController::SavedWorld();
    if (!world || !_initialized)
        return;
    // LastActivateTime is left as the record has it, since only a new period in ActivateBot
    // changes it.
    TerminatorBotSaveData record = world->GetTerminatorBotData();
    record.BotState = _botState;
    record.TrialElapsedTime = _elapsedSeconds;
    record.BotPosition = Position();
    record.AdActivateMode = _adModeActivate;
    record.ShowActivateUI = _enableActiveButtonUI;
    world->SaveTerminatorBotData(record);
}

void TerminatorBotController::SetState(BotState state, bool save) {
    _botState = state;
    if (save)
        SaveBotState();
}

void TerminatorBotController::OnClickActivateTerminator() {
    const bool away = _botState == BotState::Deactivate || _botState == BotState::PathfindingToDeactivePoint;
    // The offer opens only while the robot is away or leaving, and not while the owned buff
    // already provides it.
    if (away && _adModeActivate && !BuffActive(BuffType::SummonTerminatorP))
        TerminatorHud::OpenAdOffer();
}

void TerminatorBotController::EnableActiveButtonUI(bool enable) {
    _enableActiveButtonUI = enable;
    if (WorldData* world = SaveGameController::SavedWorld()) {
        // Writes this one flag straight into the record, so it can be stored before the rest has
        // been loaded. A later LoadSavedState reads the same value back.
        world->GetTerminatorBotData().ShowActivateUI = enable;
        SaveGameController::RequestSave(false);
    }
    ShowActiveButtonUI(enable && !IsActive());
}

void TerminatorBotController::ShowActiveButtonUI(bool show) {
    // Update calls this each playing frame, so the button is switched only when its state differs.
    if (engine::GameObject* button = _activateButton.Get(); button && button->ActiveSelf() != show)
        button->SetActive(show);
}

void TerminatorBotController::SetSortingLayer(const std::string& layerName, int order) {
    BotBody::SetSortingLayer(_helperSortingGroup.Get(), layerName, order);
}

// The starts and ends of the two buffs, as the character's buff list shows them each frame.
void TerminatorBotController::FollowBuffs() {
    const bool ad = BuffActive(BuffType::SummonTerminatorAD);
    const bool owned = BuffActive(BuffType::SummonTerminatorP);
    // Each branch compares with the previous frame, so it runs once per start or end, and the two
    // flags are updated only after the branches. If both buffs start in one frame, the owned one
    // is handled and the timed one is still marked as seen. The end of the timed buff sends the
    // robot away only if the owned one is not there to keep it.
    if (owned && !ownedBuffWasActive_) {
        TerminatorHud::HideBuff(_terminatorBuffUI.Get());
        Activate(true);
    } else if (ad && !adBuffWasActive_) {
        TerminatorHud::ShowTimedBuff(_terminatorBuffUI.Get());
        AdModeActive();
    } else if (!ad && adBuffWasActive_ && !owned) {
        DeActivateBot();
        // The callback may run after the robot is gone, so it holds a reference that then reads as
        // empty and not a bare pointer.
        engine::Ref<TerminatorBotController> self(this);
        TerminatorHud::OfferAgain(_terminatorBuffUI.Get(), [self] {
            if (TerminatorBotController* bot = self.Get())
                bot->OnClickActivateTerminator();
        });
    }
    adBuffWasActive_ = ad;
    ownedBuffWasActive_ = owned;
}

// ---------------------------------------------------------------- every frame

void TerminatorBotController::Update() {
    const WorldController* world = WorldController::Instance();
    if (!world || !world->GamePlaying())
        return;
    const float deltaTime = engine::Time::DeltaTime();
    // Comes before the activity test, because a robot that is away must still notice its buff. One
    // called in by this line goes on to the active part in the same frame.
    FollowBuffs();
    if (!IsActive()) {
        Stop();
        ShowActiveButtonUI(_enableActiveButtonUI);
        if (engine::ParticleSystem* attention = _attentionEffect.Get(); attention && !attention->IsPlaying())
            attention->Play();
        // Written once per stay: a text set every frame would allocate every frame.
        if (!activateTextShown_ && !BuffActive(BuffType::SummonTerminatorP) && _adModeActivate)
            if (engine::ui::Text* label = _activateButtonText.Get())
                if (const AssetController* assets = AssetController::Instance()) {
                    assets->HoplinGameDataAsset.SetText(*label, kActivateButtonTextId);
                    activateTextShown_ = true;
                }
        UpdateLook(deltaTime);
        return;
    }
    // The clock stands still while the owned buff runs, and a robot already leaving is not sent
    // off again. The elapsed time comes from the record, so it adds up over loads: in a session of
    // 60 seconds with 45 saved, 15 remain.
    if (_botState != BotState::PathfindingToDeactivePoint && !BuffActive(BuffType::SummonTerminatorP)) {
        _elapsedSeconds += deltaTime;
        if (_elapsedSeconds >= _activeSession)
            SetState(BotState::PathfindingToDeactivePoint, false);
    }
    ShowActiveButtonUI(false);
    // Lets the button text be written again at the next stay away.
    activateTextShown_ = false;
    if (engine::ParticleSystem* attention = _attentionEffect.Get(); attention && attention->IsPlaying())
        attention->StopAndClear();
    // The check runs before the attack test below and takes a robot out of AttackEnemies, so no
    // attack starts in the frame of a check.
    _checkEnemyTimer += deltaTime;
    if (_checkEnemyTimer >= _checkEnemyInterval) {
        _checkEnemyTimer = 0.0f;
        CheckEnemy();
    }
    // The timer falls just below zero and rests there, so a robot whose pause ran out on the walk
    // attacks in its first frame in AttackEnemies. The trigger only starts the animation; the
    // damage is dealt in TriggerAttackDamage.
    if (_attackIntervalTimer >= 0.0f)
        _attackIntervalTimer -= deltaTime;
    if (_botState == BotState::AttackEnemies && _attackIntervalTimer < 0.0f) {
        if (engine::Animator* animator = _helperAnimator.Get())
            animator->SetTrigger("TriggerAttack");
        _attackIntervalTimer = AttackInterval();
    }
    UpdateLook(deltaTime);
}

void TerminatorBotController::CheckEnemy() {
    // A leaving robot takes no target, so a fight cannot draw it back. Otherwise the target is the
    // one the character has as primary, and the robot does not search for its own.
    const bool leaving = _botState == BotState::PathfindingToDeactivePoint;
    const PlayerController* player = PlayerController::Instance();
    EnemyView* target = !leaving && player ? player->GetPrimaryTarget() : nullptr;
    _targetedEnemy = target;
    if (!target || target->IsDead()) {
        _targetedEnemy = nullptr;
        if (!leaving && _botState != BotState::PathfindingToPlayer)
            SetState(BotState::PathfindingToPlayer, true);
    } else if (_botState != BotState::PathfindingToEnemies && _botState != BotState::AttackEnemies) {
        SetState(BotState::PathfindingToEnemies, true);
    } else if (_botState == BotState::AttackEnemies) {
        // Going back to walking makes FixedUpdate measure the distance again: a target that moved
        // off is followed, and one still within kAttackDistance brings the attack state back.
        SetState(BotState::PathfindingToEnemies, true);
    }
    if (_botState == BotState::PathfindingToEnemies || _botState == BotState::PathfindingToPlayer ||
        leaving) {
        // The goal has to be set before the navigation is asked, as it is the end point of the
        // way. Without a navigation controller the old waypoint stays in use.
        UpdateGoal();
        if (NavigationController* navigation = RequireInstance<NavigationController>("the terminator's way"))
            _nextDestinationPosition = navigation->GetNextNodePosition(Position(), _finalDestinationPosition);
    }
}

void TerminatorBotController::UpdateGoal() {
    switch (_botState) {
        case BotState::PathfindingToDeactivePoint:
            if (const engine::Transform* point = _deactivePositionTransform.Get())
                _finalDestinationPosition = Planar(point->Position());
            break;
        case BotState::PathfindingToPlayer:
            if (const PlayerController* player = PlayerController::Instance())
                _finalDestinationPosition = Planar(player->transform().Position());
            break;
        case BotState::PathfindingToEnemies: {
            const EnemyView* target = _targetedEnemy.Get();
            // When the target has vanished the robot's own position becomes the goal, so it is not
            // led to a place where nothing stands any more.
            _finalDestinationPosition = target ? Planar(target->transform().Position()) : Position();
            break;
        }
        default:
            break;
    }
}

// ---------------------------------------------------------------- the physics step

void TerminatorBotController::FixedUpdate() {
    if (!IsActive())
        return;
    // Steering is revised once per interval of fixed time, and in between the body keeps the
    // velocity it was given.
    _checkPathFindingTimer += engine::Time::FixedDeltaTime();
    if (_checkPathFindingTimer < _checkPathFindingInterval)
        return;
    _checkPathFindingTimer = 0.0f;
    // Rebuilt from kSpeed each time, so the buff does not compound: a value of 0.5 gives kSpeed x
    // 1.5 at this step and at the next.
    _terminatorFinalSpeed = kSpeed;
    if (const PlayerController* player = PlayerController::Instance();
        player && player->BuffIsActive(BuffType::DiscoParty))
        _terminatorFinalSpeed =
            kSpeed * (1.0f + player->GetBuffValue(BuffType::DiscoParty, kDiscoSpeedValueIndex));
    const bool leaving = _botState == BotState::PathfindingToDeactivePoint;
    // On the way out the next Update is made to run CheckEnemy after each of these steps, so goal
    // and waypoint stay fresh without waiting for the enemy interval.
    if (leaving)
        _checkEnemyTimer = _checkEnemyInterval;
    // A waypoint at (0, 0) means none has been given yet; without this return the robot would set
    // off for the world's origin.
    if (_nextDestinationPosition.x == 0.0f && _nextDestinationPosition.y == 0.0f) {
        if (_botState == BotState::AttackEnemies)
            Stop();
        return;
    }
    if (_botState == BotState::AttackEnemies) {
        Stop();
        return;
    }
    const engine::Vector2 here = Position();
    // Arrival is measured to the final goal, while the waypoint only steers. The arrival tests
    // come before the waypoint test, so a robot at its goal stops instead of asking for another
    // node.
    const float distance = engine::Vector2::Distance(here, _finalDestinationPosition);
    const bool hasTarget = _targetedEnemy.Get() != nullptr;
    if (_botState == BotState::PathfindingToEnemies && hasTarget && distance <= kAttackDistance) {
        Stop();
        SetState(BotState::AttackEnemies, true);
    } else if (_botState == BotState::PathfindingToPlayer && distance <= kPlayerDistance) {
        Stop();
        if (hasTarget)
            SetState(BotState::PathfindingToEnemies, true);
    } else if (leaving && distance <= kDeactivateDistance) {
        Stop();
        SetState(BotState::Deactivate, true);
    } else if (engine::Vector2::Distance(here, _nextDestinationPosition) <= kWaypointDistance) {
        // The waypoint is reached, so the next Update fetches the following one at once. The
        // velocity is left as it is, which keeps the robot from halting at each node.
        _checkEnemyTimer = _checkEnemyInterval;
    } else if (engine::Rigidbody2D* body = _rigidbody2D.Get()) {
        const engine::Vector2 way = _nextDestinationPosition - here;
        // With a way of (3, 4) and a speed of 10 the factor is 10 / 5 = 2 and the velocity is (6,
        // 8), which is 10 long.
        body->SetVelocity(way * (_terminatorFinalSpeed / way.Magnitude()));
    }
}

void TerminatorBotController::Stop() {
    BotBody::Stop(_rigidbody2D.Get());
}

// ---------------------------------------------------------------- the blast

float TerminatorBotController::BlastDamage() {
    const PlayerController* player = PlayerController::Instance();
    if (!player)
        return 0.0f;
    float buffValue = 0.0f;
    // The value stays 0 when no buff runs, which makes the first factor 1. With a buff value of
    // 0.5, a zap strength of 2 and a beam multiplier of 3, the damage is 1.5 x 2 x 3 = 9 times
    // kDamageScale.
    RunningBuffValue(kBuffDamageValueIndex, buffValue);
    return (1.0f + buffValue) * player->ZapStrength() * player->PrimaryBeamMultiplier() * kDamageScale;
}

float TerminatorBotController::AttackInterval() {
    float buffValue = 0.0f;
    // A buff can shorten the pause but not lengthen it: if kAttackInterval were 2, a value of 1.5
    // would give 1.5 and a value of 3 would give 2. Zero and negative values are passed over, as
    // they would remove the pause.
    if (RunningBuffValue(kBuffAttackIntervalValueIndex, buffValue) && buffValue > 0.0f)
        return std::min(kAttackInterval, buffValue);
    return kAttackInterval;
}

void TerminatorBotController::TriggerAttackDamage() {
    WorldController* world = WorldController::Instance();
    if (!world)
        return;
    ++blastsDone_;
    const engine::Vector3 at = transform().Position();
    if (PoolController* pools = PoolController::Instance())
        pools->PlayParticleSystemAtLocation(WorldTypes::EffectType::TerminatorAoeHitFx, at);
    if (CameraController* camera = CameraController::Instance())
        camera->ShakeCamera(kShakeSeconds, kShakeMagnitude, false);
    // The damage is worked out once, so the robots hit by one blast take the same amount. The
    // blast is centred on this robot and reaches the living enemies scanned within kZapRadius, not
    // just _targetedEnemy.
    const float damage = BlastDamage();
    auto found = world->ScanObjectOptimized({at.x, at.y}, kZapRadius, _zappableLayer);
    for (engine::GameObject* object : *found)
        if (EnemyView* enemy = object->GetComponent<EnemyView>(); enemy && !enemy->IsDead())
            enemy->TakeDamage(damage, BeamType::None, true);
}

// ---------------------------------------------------------------- the look

void TerminatorBotController::UpdateLook(float deltaTime) {
    const bool active = IsActive();
    const engine::Rigidbody2D* body = _rigidbody2D.Get();
    const engine::Vector2 velocity = body ? body->Velocity() : engine::Vector2{};
    const float speed = velocity.Magnitude();
    _idleTimer = speed < kIdleSpeed ? _idleTimer + deltaTime : 0.0f;
    _facingDirectionCheckTimer += deltaTime;
    // Facing changes only at this interval and only with sideways movement, so a robot standing
    // still keeps its last side.
    if (_facingDirectionCheckTimer >= kFacingCheckInterval) {
        _facingDirectionCheckTimer = 0.0f;
        if (engine::Transform* root = _helperRootTransform.Get(); root && velocity.x != 0.0f) {
            const engine::Vector2 facing = velocity.x > 0.0f ? kRightScale : kLeftScale;
            root->SetLocalScale({facing.x, facing.y, 1.0f});
        }
    }
    const PlayerController* player = PlayerController::Instance();
    // Walking up to a target already counts as fighting, but the animator is told so only while
    // the character is in combat too.
    const bool fighting = _botState == BotState::PathfindingToEnemies || _botState == BotState::AttackEnemies;
    if (engine::Animator* animator = _helperAnimator.Get()) {
        animator->SetFloat("MoveSpeed", speed);
        animator->SetBool("IsActivated", active);
        animator->SetBool("IsAttacking", fighting && player && player->IsInCombat());
        animator->SetFloat("IdleTimer", _idleTimer);
    }
}
