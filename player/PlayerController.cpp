/*
 * Runs the player character. Each physics step scans, fires, moves and regenerates; each frame
 * then saves the position on a timer and updates the visuals that follow the character. The
 * movement state lives here, while targets, cargo, stats, buffs and health are asked for through
 * PlayerConcerns. Start loads the saved data and then sets initialized_, without which the physics
 * step and LateUpdate do nothing. Doorways and forced walks only record where to go: MovementStep
 * turns that or the joystick into a velocity, and ApplyVelocity adds the world objects' pushes and
 * hands it to the body.
 */
#include "player/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "foundation/save/SaveGameController.h"
#include "player/CameraController.h"
#include "player/InputController.h"
#include "player/PlayerAppearanceHelper.h"
#include "player/PlayerConcerns.h"
#include "player/PlayerStatusFields.h"
#include "player/PlayerUIBar.h"
#include "world/WorldController.h"
#include "world/rooms/RoomController.h"

HOPLIN_REGISTER_COMPONENT(PlayerController);

// The strings are separate from the C++ names, so renaming a method does not change the name it is
// registered under.
HOPLIN_METHODS(PlayerController) {
    m.Add("CancelOverrideMovement", &PlayerController::CancelOverrideMovement);
    m.Add("LockMovement", &PlayerController::LockMovement);
    m.Add("CancelLockMovement", &PlayerController::CancelLockMovement);
    m.Add("StopWalking", &PlayerController::StopWalking);
    m.Add("SavePlayerCurrentPosition", &PlayerController::SavePlayerCurrentPosition);
    m.Add("ResetSortingLayerToDefault", &PlayerController::ResetSortingLayerToDefault);
    m.Add("HidePlayerIntro", &PlayerController::HidePlayerIntro);
    m.Add("TriggerPlayerAlert", &PlayerController::TriggerPlayerAlert);
    m.Add("TriggerPlayerConfuseA", &PlayerController::TriggerPlayerConfuseA);
    m.Add("TriggerPlayerConfuseB", &PlayerController::TriggerPlayerConfuseB);
    m.Add("PlayLevelUpFx", &PlayerController::PlayLevelUpFx);
    m.Add("PlayLaserLaunchFx", &PlayerController::PlayLaserLaunchFx);
    m.Add("PlaySpeedyBootVFX", &PlayerController::PlaySpeedyBootVFX);
    m.Add("EnablePlayerController", &PlayerController::EnablePlayerController);
    m.Add("LoadPlayerData", &PlayerController::LoadPlayerData);
    m.Add("ResetPlayer", &PlayerController::ResetPlayer);
}

namespace {

// Seconds between zaps while there are targets: with steps of 0.02 s, about every fifth step.
constexpr float kZapInterval = 0.1f;
constexpr float kHealthBarHeight = 12.0f;
// World units from the destination at which a forced walk counts as finished, unless one step
// covers more.
constexpr float kArrivalDistance = 0.5f;
constexpr const char* kDefaultSortingLayer = "Level1";
constexpr int kDefaultSortingOrder = 2;

// Points into the live save data, so writes change it in memory at once. Null when there is no
// save controller.
SaveGameData* SavedData() {
    SaveGameController* save = SaveGameController::Instance();
    return save ? &save->SaveGameData() : nullptr;
}

// Also false without save data, so callers then treat the tutorial as still running.
bool Room0TutorialCompleted() {
    SaveGameData* data = SavedData();
    return data && data->WorldData.GetTutorialData(RoomTypes::RoomType::Room0).TutorialCompleted;
}

// Callers pass zero vectors, such as a centred joystick, and read the result as no movement.
engine::Vector2 NormalizedOrZero(engine::Vector2 v) {
    return v.Normalized();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get())
        o->SetActive(active);
}

void Play(const engine::Ref<engine::ParticleSystem>& effect) {
    if (engine::ParticleSystem* p = effect.Get())
        p->Play();
}

}  // namespace

// An object that fails to claim the instance stops here and never gets its body reference.
void PlayerController::Awake() {
    if (!ClaimInstance())
        return;
    playerRigidbody2D_ = GetComponent<engine::Rigidbody2D>();
    playerFacingType_ = PlayerFacing::Right;
    RegisterPlayerStatusFields();
}

void PlayerController::Start() {
    // Buffs are loaded here and not in LoadPlayerData, so ResetPlayer does not load them again.
    PlayerConcerns::GetBuffs().LoadBuff(*this);
    LoadPlayerData();
    // Set last, because it opens FixedUpdate and LateUpdate, which need the loaded position and
    // stats.
    initialized_ = true;
}

// True when at least one bit is shared, so a value that combines several actions matches if any of
// them is on.
bool PlayerController::HasAction(PlayerActionType action) const {
    return (static_cast<int>(playerCurrentAction_) & static_cast<int>(action)) != 0;
}

// Changes only the given bits: with flags 5, turning on 2 gives 7, and turning off 4 gives 1.
void PlayerController::SetAction(PlayerActionType action, bool on) {
    const int bit = static_cast<int>(action);
    const int flags = static_cast<int>(playerCurrentAction_);
    playerCurrentAction_ = static_cast<PlayerActionType>(on ? flags | bit : flags & ~bit);
}

// Judged by the body's velocity, so a push from a world object counts too. The Walking action flag
// differs: it follows the joystick.
bool PlayerController::IsWalking() const {
    const engine::Rigidbody2D* body = playerRigidbody2D_.Get();
    return body && body->Velocity().Magnitude() > 0.0f;
}

engine::Vector2 PlayerController::Position2D() const {
    const engine::Vector3 p = transform().Position();
    return {p.x, p.y};
}

// --- Life cycle -------------------------------------------------------------------------------

void PlayerController::LoadPlayerData() {
    // Only ever raises the flag. With the tutorial unfinished it keeps its present value, so a
    // ResetPlayer does not take away a zapper fitted during this session.
    if (Room0TutorialCompleted())
        zapperInstalled_ = true;
    ShowZapperParts();
    // Stats come before health, which may ask for them: the default current health is the stats'
    // maximum. The capacity bar likewise waits until the cargo is loaded.
    PlayerConcerns::GetStats().LoadStats(*this);
    LoadPosition();
    PlayerConcerns::GetHealth().LoadHealth(*this);
    PlayerConcerns::GetCargo().LoadCargo(*this);
    UpdatePlayerAppearance();
    PlayerConcerns::GetCargo().UpdatePlayerCapacityBarUI(*this);
    PlayerConcerns::GetExperience().UpdateExpBar(*this);
}

void PlayerController::ResetPlayer() {
    LoadPlayerData();
}

void PlayerController::SetZapperInstalled(bool installed) {
    zapperInstalled_ = installed;
    SetActive(_bucketRootGameObject, true);
    SetActive(_laserAntennaRootGameObject, true);
    SetActive(_laserTransmitterGameObject, true);
    UpdatePlayerAppearance();
}

void PlayerController::ShowZapperParts() {
    SetActive(_bucketRootGameObject, zapperInstalled_);
    SetActive(_laserAntennaRootGameObject, zapperInstalled_);
    SetActive(_laserTransmitterGameObject, zapperInstalled_);
}

void PlayerController::LoadPosition() {
    if (SaveGameData* data = SavedData()) {
        const engine::Vector3 saved = data->PlayerPosition;
        PlaceAt({saved.x, saved.y});
        // Both rooms start out equal, so loading does not look like a move from one room to
        // another.
        previousAreaType_ = currentAreaType_ = data->PlayerRoomPosition;
        // A position at the origin stands for none saved. The limit is on the squared length, so
        // it means closer than 0.00001 units.
        const bool noPosition = saved.SqrMagnitude() < 1e-10f;
        // Until the first tutorial is done the character starts at the spawn point even with a
        // saved position. If no spawn point can be found, the position placed above stays.
        if (noPosition || !Room0TutorialCompleted()) {
            const RoomController* rooms = RoomController::Instance();
            if (const engine::Transform* spawn = rooms ? rooms->InitialSpawnPointTransform() : nullptr) {
                const engine::Vector3 p = spawn->Position();
                PlaceAt({p.x, p.y});
            }
        }
    }
    // Comes after the last PlaceAt, so the camera resets with the character already in its final
    // place.
    if (CameraController* camera = RequireInstance<CameraController>("the camera reset on arrival"))
        camera->ResetCamera();
}

// Keeps the depth and moves both the transform and the body, so that the two agree at once and
// physics does not carry on from the old place.
void PlayerController::PlaceAt(engine::Vector2 position) {
    const engine::Vector3 current = transform().Position();
    transform().SetPosition({position.x, position.y, current.z});
    if (engine::Rigidbody2D* body = playerRigidbody2D_.Get())
        body->SetPosition(position);
}

// A missing world or room controller blocks the step as well. A tutorial panel blocks it unless
// the tutorial is Dynamic, the kind during which the character may move.
bool PlayerController::PhysicsStepMayRun() const {
    const WorldController* world = WorldController::Instance();
    if (!world || !world->GamePlaying())
        return false;
    const PlayerConcerns::Panels& panels = PlayerConcerns::GetPanels();
    if (panels.ActivePanel() == UITypes::UIType::Tutorial &&
        panels.ActiveTutorialType() != UITutorialTypes::TutorialType::Dynamic)
        return false;
    if (!initialized_)
        return false;
    const RoomController* rooms = RoomController::Instance();
    return rooms && rooms->SceneIsFullyReady();
}

void PlayerController::FixedUpdate() {
    if (!PhysicsStepMayRun())
        return;
    const float step = engine::Time::FixedDeltaTime();
    PlayerConcerns::Zapper& zapper = PlayerConcerns::GetZapper();

    scanEnemeyTimer_ += step;
    // The timer also runs without a zapper, so once one is fitted the next step can scan
    // immediately. Picking up dropped items shares this condition and interval.
    if (scanEnemeyTimer_ >= _scanEnemeyInterval && zapperInstalled_) {
        zapper.ScanTargets(*this);
        PlayerConcerns::GetCargo().CheckDropItems(*this);
        scanEnemeyTimer_ = 0.0f;
    }
    if (zapper.HasTargets(*this)) {
        // Time counts only while there are targets and is kept when they vanish: with 0.06 s
        // gathered, the next target is hit after about 0.04 s more.
        attackIntervalTimer_ += step;
        if (attackIntervalTimer_ >= kZapInterval) {
            zapper.TriggerZap(*this);
            attackIntervalTimer_ = 0.0f;
        }
    }
    // The order matters: MovementStep sets the vector and may end a forced walk, and ApplyVelocity
    // reads both in the same step.
    MovementStep();
    ApplyVelocity();
    // The timer is not zeroed here, so whatever clears canHint_ has to restart it for the full
    // interval to apply.
    if (!canHint_) {
        hintTimer_ += step;
        if (hintTimer_ > _hintInterval)
            canHint_ = true;
    }
    PlayerConcerns::GetHealth().Regenerate(*this);
}

// Not held back by PhysicsStepMayRun, so the buffs are updated even while the physics step is
// blocked.
void PlayerController::Update() {
    PlayerConcerns::GetBuffs().UpdateBuff(*this);
}

void PlayerController::LateUpdate() {
    if (!initialized_)
        return;
    SavePositionOnTimer();
    if (zapperInstalled_) {
        // The effect is not moved with the transmitter automatically, so its position is copied
        // each frame.
        engine::Transform* fx = _zapperTransmitterFxTransform.Get();
        const engine::Transform* transmitter = _laserTransmitterTransform.Get();
        if (fx && transmitter)
            fx->SetPosition(transmitter->Position());
    }
    if (PlayerUIBar* bar = _playerUIBar.Get()) {
        const engine::Vector3 p = transform().Position();
        bar->MoveHealthBar(p.x, p.y + kHealthBarHeight);
    }
    PlayerConcerns::Health& health = PlayerConcerns::GetHealth();
    health.UpdateAnimator(*this);
    health.UpdateSleepBeamButton(*this);
    PlayerConcerns::GetZapper().UpdateZapRadiusIndicator(*this);
    health.CameraZoomCheck(*this);
}

void PlayerController::SavePositionOnTimer() {
    timeSinceLastSave_ += engine::Time::DeltaTime();
    if (timeSinceLastSave_ < saveInterval_)
        return;
    // Restarted before the tutorial check, so an unfinished tutorial costs one test per interval
    // rather than one per frame.
    timeSinceLastSave_ = 0.0f;
    if (!Room0TutorialCompleted())
        return;
    // The position must be in the save data before the save is requested.
    SavePlayerCurrentPosition();
    SaveGameController::RequestSave(false);
}

void PlayerController::ApplyVelocity() {
    engine::Rigidbody2D* body = playerRigidbody2D_.Get();
    if (!body)
        return;
    // A lock stops the joystick and the pushes alike, but a forced walk goes on through it, so
    // scripted walks work while the player has no control.
    if (lockMovement_ && !movementIsOverrided_) {
        body->SetVelocity({});
        return;
    }
    // The push is added, not blended: walking at (17, 0) against a push of (-5, 0) gives (12, 0).
    body->SetVelocity(playerControlVector2_ + WorldObjectPush());
}

// Sums the pushes of all listed colliders. An entry whose reference no longer holds adds nothing,
// even if its vector is still in the dictionary.
engine::Vector2 PlayerController::WorldObjectPush() const {
    engine::Vector2 push;
    for (const auto& collider : worldObjectEffectColliderList_) {
        const auto found = worldObjectEffectVectorDictionary_.find(collider.Get());
        if (collider && found != worldObjectEffectVectorDictionary_.end())
            push = push + found->second;
    }
    return push;
}

void PlayerController::SetWorldObjectEffect(engine::Collider2D* collider, engine::Vector2 push) {
    if (!collider)
        return;
    // Each collider is listed once; a repeated call replaces its vector rather than stacking. A
    // zero push switches the effect off but leaves the entry.
    if (!worldObjectEffectVectorDictionary_.contains(collider))
        worldObjectEffectColliderList_.emplace_back(collider);
    worldObjectEffectVectorDictionary_[collider] = push;
}

// --- Movement ---------------------------------------------------------------------------------

engine::Vector2 PlayerController::ForcedWalkDirection(bool& walkEnded) {
    // Cleared first because the doorway branch returns without ending the walk.
    walkEnded = false;
    const engine::Vector2 position = Position2D();
    if (!_enableAutoDoorway && _enableHalfAutoDoorway) {
        const QuorvinJoystick* joystick =
            InputController::Instance() ? InputController::Instance()->PrimaryJoystick() : nullptr;
        const engine::Vector2 input =
            joystick ? engine::Vector2{joystick->GetXAxis(), joystick->GetYAxis()} : engine::Vector2{};
        // The joystick picks the end of the doorway it points to more closely. With input (1, 0),
        // the entrance at (1, 0) and the exit at (-1, 0), 1 > -1 chooses the entrance. Without
        // input both products are 0 and the tie goes to the exit.
        const engine::Vector2 j = NormalizedOrZero(input);
        const engine::Vector2 e = NormalizedOrZero(doorWayEntranceVector2_ - position);
        const engine::Vector2 c = NormalizedOrZero(doorWayExitVector2_ - position);
        return engine::Vector2::Dot(j, e) > engine::Vector2::Dot(j, c) ? e : c;
    }
    // A fast character (upgrades and a speed buff together) covers more than twice the arrival
    // distance in one physics step: it would jump back and forth over the point for ever, deaf to
    // the joystick. Within one step of the point it has arrived.
    const float stepLength = PlayerConcerns::GetStats().MoveSpeed(*this) * engine::Time::FixedDeltaTime();
    const engine::Vector2 toDestination = overrideDestinationPositionVector2_ - position;
    // At speed 17 and steps of 0.02 s a step covers 0.34, so the 0.5 limit decides; at speed 60 it
    // covers 1.2, which then becomes the limit.
    if (toDestination.Magnitude() >= std::max(kArrivalDistance, stepLength))
        return NormalizedOrZero(toDestination);
    if (engine::Rigidbody2D* body = playerRigidbody2D_.Get())
        body->SetVelocity({});
    movementIsOverrided_ = false;
    walkEnded = true;
    return {};
}

void PlayerController::MovementStep() {
    const InputController* input = InputController::Instance();
    const QuorvinJoystick* joystick = input ? input->PrimaryJoystick() : nullptr;
    const bool hasInput = joystick && joystick->HasInput();
    // Follows the joystick alone, so a forced walk without input still counts as Idle in the
    // action flags.
    const bool walking = hasInput;
    engine::Vector2 direction;
    if (!movementIsOverrided_) {
        if (!hasInput)
            idleTimer_ += engine::Time::FixedDeltaTime();
    } else {
        bool walkEnded = false;
        direction = ForcedWalkDirection(walkEnded);
    }
    // Tested again instead of being an else, because the forced walk may have ended just above;
    // the joystick then takes over within the same step.
    if (!movementIsOverrided_ && !lockMovement_ && joystick)
        direction = {joystick->GetXAxis(), joystick->GetYAxis()};

    // Normalizing drops the tilt, so any tilt gives full speed: (0.3, 0.4) becomes (0.6, 0.8),
    // which at speed 17 is (10.2, 13.6).
    playerControlVector2_ = NormalizedOrZero(direction) * PlayerConcerns::GetStats().MoveSpeed(*this);
    if (playerControlVector2_.SqrMagnitude() < 1e-10f) {
        // Standing still keeps the last direction faced.
        ApplyFacing(lastInputDirectionX_);
    } else {
        lastInputDirectionX_ = direction.x;
        lastInputDirectionY_ = direction.y;
        idleTimer_ = 0.0f;
        ApplyFacing(direction.x);
    }

    int flags = static_cast<int>(playerCurrentAction_);
    // Clears just these two bits, so exactly one of them is set afterwards and other actions in
    // progress survive.
    flags &= ~(static_cast<int>(PlayerActionType::Idle) | static_cast<int>(PlayerActionType::Walking));
    flags |= static_cast<int>(walking ? PlayerActionType::Walking : PlayerActionType::Idle);
    playerCurrentAction_ = static_cast<PlayerActionType>(flags);
    if (walking)
        PlayerConcerns::GetMissions().CheckAndAddObjective(Position2D());
}

void PlayerController::ApplyFacing(float x) {
    // Zero counts as right, so walking straight up or down faces right.
    const bool right = x >= 0.0f;
    playerFacingType_ = right ? PlayerFacing::Right : PlayerFacing::Left;
    if (engine::Transform* root = _playerRootTransform.Get()) {
        const engine::Vector2 scale = right ? _rightScaleVector2 : _leftScaleVector2;
        root->SetLocalScale({scale.x, scale.y, 0.0f});
    }
}

// Takes effect even during another forced walk. The half-automatic branch that reads these points
// does not end the walk itself; CancelOverrideMovement does.
void PlayerController::SetDoorway(engine::Vector2 origin, engine::Vector2 connector) {
    doorWayEntranceVector2_ = origin;
    doorWayExitVector2_ = connector;
    movementIsOverrided_ = true;
}

void PlayerController::OverrideMovement(engine::Transform* destinationTransform) {
    // The first forced walk wins until it arrives or is cancelled. The position is copied, so
    // moving the destination afterwards does not change the target.
    if (movementIsOverrided_ || !destinationTransform)
        return;
    const engine::Vector3 p = destinationTransform->Position();
    overrideDestinationPositionVector2_ = {p.x, p.y};
    movementIsOverrided_ = true;
}

void PlayerController::CancelOverrideMovement() {
    movementIsOverrided_ = false;
}

// The body stops at the next ApplyVelocity, not in this call. Passing false also hides an
// indicator left on by an earlier lock.
void PlayerController::LockMovement(bool showFx) {
    lockMovement_ = true;
    SetActive(_lockMovementIndicatorFxGameObject, showFx);
}

void PlayerController::CancelLockMovement() {
    lockMovement_ = false;
    SetActive(_lockMovementIndicatorFxGameObject, false);
}

// Useful while the physics step is blocked and ApplyVelocity does not run. Otherwise the next step
// sets the velocity again.
void PlayerController::StopWalking() {
    if (engine::Rigidbody2D* body = playerRigidbody2D_.Get())
        body->SetVelocity({});
}

// --- Rooms and position -----------------------------------------------------------------------

void PlayerController::SetCurrentRoomType(RoomType room) {
    // The saved room changes together with the field, so that LoadPosition restores the same room.
    // The previous room is not saved.
    currentAreaType_ = room;
    if (SaveGameData* data = SavedData())
        data->PlayerRoomPosition = room;
}

void PlayerController::SetPreviousRoomType(RoomType room) {
    previousAreaType_ = room;
}

// Changes the save data in memory only; storing it takes a separate save request.
void PlayerController::SavePlayerCurrentPosition() {
    if (SaveGameData* data = SavedData())
        data->PlayerPosition = transform().Position();
}

// --- Looks ------------------------------------------------------------------------------------

void PlayerController::SetSortingLayer(const std::string& layerName, int order) {
    if (engine::SortingGroup* group = _playerSortingGroup.Get()) {
        group->SetSortingLayerName(layerName);
        group->SetSortingOrder(order);
    }
}

void PlayerController::ResetSortingLayerToDefault() {
    SetSortingLayer(kDefaultSortingLayer, kDefaultSortingOrder);
}

void PlayerController::ShowPlayerIntro(bool sleep, engine::RigidbodyType2D rigidbodyType) {
    // Only the visual root and the shadow are switched, so this component's own object stays
    // active.
    if (engine::Transform* root = _playerRootTransform.Get())
        root->gameObject().SetActive(true);
    SetActive(_playerShadowGameObject, true);
    if (engine::Rigidbody2D* body = playerRigidbody2D_.Get())
        body->SetBodyType(rigidbodyType);
    // Set before UpdateAnimator, which passes the sleeping state on to the animator in this very
    // call.
    showSleepAnimation_ = sleep;
    PlayerConcerns::GetHealth().UpdateAnimator(*this);
    if (!sleep)
        TriggerPlayerAlert();
}

// Leaves the body type as ShowPlayerIntro last set it.
void PlayerController::HidePlayerIntro(bool sleep) {
    if (engine::Transform* root = _playerRootTransform.Get())
        root->gameObject().SetActive(false);
    SetActive(_playerShadowGameObject, false);
    showSleepAnimation_ = sleep;
    PlayerConcerns::GetHealth().UpdateAnimator(*this);
}

void PlayerController::TriggerPlayerAlert() {
    // The trigger names here and below must match the parameters of the animator.
    if (engine::Animator* animator = _playerAnimator.Get())
        animator->SetTrigger("Scared");
}

void PlayerController::TriggerPlayerConfuseA() {
    if (engine::Animator* animator = _playerAnimator.Get())
        animator->SetTrigger("ConfuseA");
    Play(_confuseFxAParticleSystem);
}

void PlayerController::TriggerPlayerConfuseB() {
    if (engine::Animator* animator = _playerAnimator.Get())
        animator->SetTrigger("ConfuseB");
    Play(_confuseFxBParticleSystem);
}

void PlayerController::PlayLevelUpFx() {
    Play(_levelUpFxParticleSystem);
}

void PlayerController::PlayLaserLaunchFx() {
    Play(_zapperLaunchFxParticleSystem);
}

void PlayerController::PlaySpeedyBootVFX() {
    // The caller need not check the buff: without it, no effect plays.
    if (PlayerConcerns::GetBuffs().BuffIsActive(BuffTypes::BuffType::SpeedyBoots))
        Play(_speedyBootsVFXParticleSystem);
}

// Refreshes the zapper's looks and the clothes together, since both loading and fitting the zapper
// change what is shown.
void PlayerController::UpdatePlayerAppearance() {
    PlayerConcerns::GetZapper().UpdateZapRadiusIndicator(*this);
    PlayerConcerns::GetZapper().UpdateZapperAppearance(*this);
    if (PlayerAppearanceHelper* appearance = _playerAppearanceHelper.Get())
        appearance->UpdateTovikCharacter();
}

void PlayerController::EnablePlayerController(bool enabled) {
    // Switches the whole game object, not just this component, so everything attached to it goes
    // along.
    gameObject().SetActive(enabled);
}
