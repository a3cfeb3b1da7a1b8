/*
 * Runs the scripted fitting of the player's zapper and moves the device's gate. The player
 * entering the trigger starts one tween sequence, whose steps and callbacks are laid out in
 * advance; the callbacks fit the parts as the connectors arrive, while LateUpdate stretches the
 * connector sprites to match. The sequence's completion and an early exit from the trigger share
 * one ending, and installationEnded_ lets only the first of them through. Awake must come first,
 * because it records the rest positions that the arms return to.
 */
#include "world/devices/TutorialEntranceDeviceView.h"

#include <cmath>

#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/audio/AudioController.h"
#include "foundation/save/SaveGameController.h"
#include "player/AnimationEventTargets.h"
#include "player/CameraController.h"
#include "player/PlayerController.h"
#include "ui/data/UIGameTypes.h"
#include "world/devices/TutorialDeviceStatusField.h"
#include "world/lighting/LightView.h"
#include "world/rooms/RoomController.h"

HOPLIN_REGISTER_COMPONENT(TutorialEntranceDeviceView);

HOPLIN_METHODS(TutorialEntranceDeviceView) {
    m.Add("SetGateOpen", &TutorialEntranceDeviceView::SetGateOpen);
    m.Add("SetGateClose", &TutorialEntranceDeviceView::SetGateClose);
    m.Add("OpenGateWithAnimation", &TutorialEntranceDeviceView::OpenGateWithAnimation);
    m.Add("CloseGateWithAnimation", &TutorialEntranceDeviceView::CloseGateWithAnimation);
    m.Add("CheckDoorClosingState", &TutorialEntranceDeviceView::CheckDoorClosingState);
    m.Add("ChangeLightColorToRed", &TutorialEntranceDeviceView::ChangeLightColorToRed);
}

namespace {

constexpr const char* kPlayerTag = "Player";
constexpr float kCameraSmoothingRate = 0.2f;
constexpr float kZoomSeconds = 1.0f;
constexpr float kGateOpenSeconds = 0.15f;
constexpr float kGateCloseSeconds = 0.2f;
constexpr float kHoldSeconds = 0.05f;
constexpr float kGripSeconds = 0.15f;
constexpr float kMountSeconds = 0.3f;
constexpr float kMountedPause = 0.8f;

bool FirstRoomTutorialCompleted() {
    WorldData* world = SaveGameController::SavedWorld();
    return world && world->GetTutorialData(RoomTypes::RoomType::Room0).TutorialCompleted;
}

engine::Vector3 PositionOf(const engine::Transform* transform, engine::Vector3 fallback) {
    return transform ? transform->Position() : fallback;
}

// Tweens of a claw's world position and of a connector's local Y, with the ease the step asks for.
engine::Tween ClawMoveY(engine::Transform& claw, float y, float seconds) {
    return engine::DOMoveY(claw, y, seconds).SetEase(engine::Ease::InOutSine);
}
engine::Tween ConnectorMove(engine::Transform& connector, float localY, float seconds) {
    return engine::DOLocalMoveY(connector, localY, seconds);
}

}  // namespace

// Puts each arm's parts at its index in arms_ and then records where they rest. A claw's rest is a
// world position and a connector's a local one, matching the tweens that bring them back.
// Recording must precede the first sequence, or a displaced pose would become the rest.
void TutorialEntranceDeviceView::Awake() {
    RegisterTutorialDeviceStatusField();
    arms_[kTop] = {_topCrawlTransform.Get(),
                   _topCrawlConnectorTransform.Get(),
                   _topCrawlConnectorSpriteRenderer.Get(),
                   {},
                   {}};
    arms_[kLeft] = {_leftCrawlTransform.Get(),
                    _leftCrawlConnectorTransform.Get(),
                    _leftCrawlConnectorSpriteRenderer.Get(),
                    {},
                    {}};
    arms_[kRight] = {_rightCrawlTransform.Get(),
                     _rightCrawlConnectorTransform.Get(),
                     _rightCrawlConnectorSpriteRenderer.Get(),
                     {},
                     {}};
    arms_[kLeftHolder] = {_leftHoplinCrawlTransform.Get(),
                          _leftHoplinCrawlConnectorTransform.Get(),
                          _leftHoplinCrawlConnectorSpriteRenderer.Get(),
                          {},
                          {}};
    arms_[kRightHolder] = {_rightHoplinCrawlTransform.Get(),
                           _rightHoplinCrawlConnectorTransform.Get(),
                           _rightHoplinCrawlConnectorSpriteRenderer.Get(),
                           {},
                           {}};
    for (ClawArm& arm : arms_) {
        if (arm.claw)
            arm.clawRest = arm.claw->Position();
        if (arm.connector)
            arm.connectorRest = arm.connector->LocalPosition();
    }
    if (engine::GameObject* text = _tutorialText.Get())
        text->SetActive(false);
}

void TutorialEntranceDeviceView::Start() {
    const PlayerController* player = PlayerController::Instance();
    if (FirstRoomTutorialCompleted() || (player && player->ZapperInstalled())) {
        SetGateClose();
        return;
    }
    // A new player wakes up in the middle of a party; the disco buff ends it later.
    if (RoomController* rooms = RequireInstance<RoomController>("the first room's disco look"))
        rooms->UpdateDiscoAppearance(true, false);
    SetGateOpen();
}

void TutorialEntranceDeviceView::OnTriggerEnter2D(engine::Collider2D& other) {
    const PlayerController* player = PlayerController::Instance();
    // During a run _isInstalling refuses a second start; afterwards the player's installed zapper
    // does. Without a player nothing starts.
    if (other.CompareTag(kPlayerTag) && player && !player->ZapperInstalled() && !_isInstalling)
        OnStartInstallZapper();
}

void TutorialEntranceDeviceView::OnTriggerExit2D(engine::Collider2D& other) {
    const PlayerController* player = PlayerController::Instance();
    // After a completed sequence the zapper is already marked installed, so walking out normally
    // does nothing here.
    if (other.CompareTag(kPlayerTag) && player && !player->ZapperInstalled())
        OnEndInstallZapper();
}

void TutorialEntranceDeviceView::OnStartInstallZapper() {
    PlayerController* player = PlayerController::Instance();
    if (!player)
        return;
    if (RoomController* rooms = RequireInstance<RoomController>("hiding the first tutorial text"))
        rooms->HideTutorialText(0);
    // The arm targets are computed once, from where the character stands now. Movement is
    // therefore locked before the sequence is built; otherwise the claws could reach for a spot
    // the character has left.
    player->LockMovement(true);
    player->StopWalking();
    if (CameraController* camera =
            RequireInstance<CameraController>("the camera's zoom on the zapper's device")) {
        camera->SetCameraPlayingCinematic(true);
        camera->SetFollowSmoothingRate(kCameraSmoothingRate);
        camera->StartCameraZoom(CameraTypes::CameraZoomTarget::GameIntro_ZoomIn, engine::Ease::InOutSine,
                                kZoomSeconds);
    }
    player->TriggerPlayerConfuseA();
    installationEnded_ = false;
    // An earlier sequence is stopped before it is replaced, so that two never move the same arms.
    // BuildInstallationSequence appends to _tweenSequence and needs it created first.
    _tweenSequence.Kill();
    _tweenSequence = engine::Sequence::Create();
    _tweenSequence.SetTarget(this);
    _isInstalling = true;
    BuildInstallationSequence();
}

// Gives an arm only if both its moving parts are set. Callers skip a null arm's whole block,
// including its Mount callback, which also shortens the sequence.
TutorialEntranceDeviceView::ClawArm* TutorialEntranceDeviceView::ArmOrNull(Arm arm) {
    ClawArm& found = arms_[arm];
    return found.claw && found.connector ? &found : nullptr;
}

// The connector moves after its claw has reached `clawY`, so the point is taken relative to the
// claw as it will stand then, not as it stands while the sequence is built.
float TutorialEntranceDeviceView::LocalTarget(const ClawArm& arm, float clawY, engine::Vector3 point) {
    const engine::Transform* parent = arm.connector->Parent();
    // Dividing by the parent's world scale turns a world distance into local units. For a point at
    // 0.5 and a claw at 3.0 the distance is -2.5, which stays -2.5 at scale 1 and becomes -1.25 at
    // scale 2. A missing parent or a zero scale counts as 1, which avoids dividing by zero. The
    // result assumes that the parent's origin is at the claw's height.
    const float scale = parent ? parent->LossyScale().y : 1.0f;
    return (point.y - clawY) / (scale != 0.0f ? scale : 1.0f);
}

// The steps run one after another; everything read from the character is read now, while the
// sequence is built.
void TutorialEntranceDeviceView::BuildInstallationSequence() {
    PlayerController& player = *PlayerController::Instance();
    const engine::Vector3 character = player.Transform().Position();
    const engine::Vector3 bucket = PositionOf(player.BucketTransform(), character);
    const engine::Vector3 body = PositionOf(player.PlayerBodyTransform(), character);
    const engine::Vector3 transmitter = PositionOf(player.LaserTransmitterTransform(), character);
    const bool facingLeft = player.PlayerFacingType() == PlayerTypes::PlayerFacing::Left;
    engine::Sequence& sequence = _tweenSequence;
    const engine::Vector3 gripPoint = character + engine::Vector3{0.0f, 0.5f, 0.0f};

    // Both claws get into place before either connector extends, because the connector targets
    // below are worked out for claws at character.y + 3.
    for (Arm holder : {kLeftHolder, kRightHolder})
        if (ClawArm* arm = ArmOrNull(holder))
            sequence.Append(ClawMoveY(*arm->claw, character.y + 3.0f, kHoldSeconds));
    for (Arm holder : {kLeftHolder, kRightHolder})
        if (ClawArm* arm = ArmOrNull(holder))
            sequence.Append(ConnectorMove(*arm->connector, LocalTarget(*arm, character.y + 3.0f, gripPoint),
                                          kGripSeconds));

    // Switching the sprite on is not a step of the sequence: the three parts show from the start,
    // until Mount hides each one.
    if (engine::SpriteRenderer* part = _bucketSpriteRenderer.Get())
        part->SetEnabled(true);
    if (ClawArm* arm = ArmOrNull(kTop)) {
        sequence.Append(engine::DOMoveX(*arm->claw, bucket.x, kMountSeconds))
            .SetEase(engine::Ease::InOutSine);
        // This claw moves sideways only, so its resting height is the one to measure from. With
        // the claw resting at 6 and the bucket at 1, the connector aims for 2, a local target of 2
        // - 6 = -4 at scale 1.
        sequence.Append(
            ConnectorMove(*arm->connector,
                          LocalTarget(*arm, arm->clawRest.y, bucket + engine::Vector3{0.0f, 1.0f, 0.0f}),
                          kMountSeconds)
                .OnComplete([this] {
                    Mount(_bucketSpriteRenderer.Get(), &PlayerController::InstallZapCapacityBucket);
                }));
        sequence.Append(
            ConnectorMove(*arm->connector, arm->connectorRest.y, kMountSeconds).SetDelay(kMountedPause));
        sequence.Append(engine::DOMoveX(*arm->claw, arm->clawRest.x, kMountSeconds))
            .SetEase(engine::Ease::InOutSine);
    }

    if (engine::SpriteRenderer* part = _laserSpriteRenderer.Get())
        part->SetEnabled(true);
    if (ClawArm* arm = ArmOrNull(kLeft)) {
        sequence.Append(ClawMoveY(*arm->claw, body.y, kMountSeconds));
        sequence.Append(ConnectorMove(*arm->connector,
                                      LocalTarget(*arm, body.y, bucket + engine::Vector3{0.0f, 1.5f, 0.0f}),
                                      kMountSeconds)
                            .OnComplete([this] {
                                Mount(_laserSpriteRenderer.Get(), &PlayerController::InstallZapLaser);
                            }));
        sequence.Append(
            ConnectorMove(*arm->connector, arm->connectorRest.y, kMountSeconds).SetDelay(kMountedPause));
        sequence.Append(engine::DOMoveY(*arm->claw, arm->clawRest.y, kMountSeconds))
            .SetEase(engine::Ease::InOutSine);
    }

    if (engine::SpriteRenderer* part = _laserTransmitterSpriteRenderer.Get())
        part->SetEnabled(true);
    if (ClawArm* arm = ArmOrNull(kRight)) {
        // The facing changes both the claw's height and the connector's aim. Measured from the
        // transmitter, facing left runs from -1.82 to 1.5, a local target of 3.32 at scale 1;
        // otherwise it runs from -2.0 to 0, a target of 2.0.
        const float clawY = transmitter.y - (facingLeft ? 1.82f : 2.0f);
        const float reach = facingLeft ? 1.5f : 0.0f;
        sequence.Append(ClawMoveY(*arm->claw, clawY, kMountSeconds));
        sequence.Append(
            ConnectorMove(*arm->connector,
                          LocalTarget(*arm, clawY, transmitter + engine::Vector3{0.0f, reach, 0.0f}),
                          kMountSeconds)
                .OnComplete([this] {
                    Mount(_laserTransmitterSpriteRenderer.Get(),
                          &PlayerController::InstallZapLaserTransmitter);
                }));
        sequence.Append(
            ConnectorMove(*arm->connector, arm->connectorRest.y, kMountSeconds).SetDelay(kMountedPause));
        sequence.Append(engine::DOMoveY(*arm->claw, arm->clawRest.y, kMountSeconds))
            .SetEase(engine::Ease::InOutSine);
    }

    // The holders let go in the reverse order of the grip, connectors before claws, once the
    // mounting arms are back at rest.
    for (Arm holder : {kLeftHolder, kRightHolder})
        if (ClawArm* arm = ArmOrNull(holder))
            sequence.Append(ConnectorMove(*arm->connector, arm->connectorRest.y, kGripSeconds));
    for (Arm holder : {kLeftHolder, kRightHolder})
        if (ClawArm* arm = ArmOrNull(holder))
            sequence.Append(ClawMoveY(*arm->claw, arm->clawRest.y, kHoldSeconds));

    // _isInstalling is cleared here rather than in OnEndInstallZapper, so after an early exit
    // LateUpdate keeps fitting the connector sprites until the arms are back. The animation, the
    // second text and the installed flag are applied on that path too; only OnEndInstallZapper
    // returns at once.
    sequence.OnComplete([this] {
        _isInstalling = false;
        PlayerController* installed = PlayerController::Instance();
        if (installed)
            installed->TriggerPlayerConfuseB();
        if (RoomController* rooms = RequireInstance<RoomController>("the second tutorial text"))
            rooms->ShowTutorialText(1);
        if (installed)
            installed->SetZapperInstalled(true);
        OnEndInstallZapper();
    });
}

// Called when a connector arrives. The effect needs the part's position and then the part is
// hidden, as the given player method takes over. A missing sprite skips the effect and its sound,
// but the player method is still called.
void TutorialEntranceDeviceView::Mount(engine::SpriteRenderer* part, void (PlayerController::*install)()) {
    if (part) {
        const engine::Vector3 at = part->transform().Position();
        PlayPoofFXAtPosition(at.x, at.y);
        part->SetEnabled(false);
    }
    if (PlayerController* player = RequireInstance<PlayerController>("fitting a zapper part"))
        (player->*install)();
}

// Ends once: a character pushed out of the device mid-way ends the installation at once, and the
// sequence's own end later changes nothing.
void TutorialEntranceDeviceView::OnEndInstallZapper() {
    if (installationEnded_)
        return;
    installationEnded_ = true;
    PlayerController* player = PlayerController::Instance();
    if (player) {
        player->PlayLevelUpFx();
        player->PlayLaserLaunchFx();
        // Must precede CheckDoorClosingState below, which closes the gate only for an installed
        // zapper.
        player->SetZapperInstalled(true);
    }
    if (CameraController* camera = RequireInstance<CameraController>("ending the device's camera cinematic"))
        camera->SetCameraPlayingCinematic(false);
    AnimationEventTargets::Get().AddEnableUI(UIGameTypes::UIGameComponentsType::SlotCapacityUI);
    // Stopping the earlier routine leaves at most one unlock pending. After an exit 3 seconds in,
    // movement returns at 3.0 + 1.5 = 4.5 seconds, while the full sequence runs on to 6.8.
    StopRoutine(_unlockPlayerMovementRoutine);
    _unlockPlayerMovementRoutine = StartRoutine(UnlockPlayerMovement(kUnlockDelaySeconds));
    if (engine::GameObject* text = _tutorialText.Get())
        text->SetActive(true);
    CheckDoorClosingState();
}

engine::Routine TutorialEntranceDeviceView::UnlockPlayerMovement(float delay) {
    co_await engine::WaitForSeconds{delay};
    // The player is looked up after the wait, since a pointer taken before it could be stale by
    // now.
    if (PlayerController* player =
            RequireInstance<PlayerController>("unlocking the character's movement after the device"))
        player->CancelLockMovement();
}

void TutorialEntranceDeviceView::LateUpdate() {
    if (!_isInstalling)
        return;
    for (const ClawArm& arm : arms_) {
        if (!arm.connector || !arm.connectorSprite)
            continue;
        // The distance counts the same in either direction. A connector resting at 0 and now at
        // -2.5 gives a height of 2.5 + 2.5 = 5.0 with the default initial height; the width is
        // kept.
        const float stretch = std::fabs(arm.connectorRest.y - arm.connector->LocalPosition().y);
        arm.connectorSprite->SetSize({arm.connectorSprite->Size().x, _connectorInitialHeight + stretch});
    }
}

// Jumps the wings to the given local X. Running gate tweens are killed first, as they would go on
// to overwrite the new position. Local Y is kept and local Z becomes 0.
void TutorialEntranceDeviceView::SetGate(float leftX, float rightX) {
    _leftGateTween.Kill();
    _righGateTween.Kill();
    for (auto [wing, x] :
         {std::pair{_leftGateTransform.Get(), leftX}, std::pair{_rightGateTransform.Get(), rightX}}) {
        if (!wing)
            continue;
        const engine::Vector3 local = wing->LocalPosition();
        wing->SetLocalPosition({x, local.y, 0.0f});
    }
}

// Killing the previous tweens keeps an opening and a closing move from pulling the same wing both
// ways. A missing wing is skipped.
void TutorialEntranceDeviceView::TweenGate(float leftX, float rightX, float seconds) {
    _leftGateTween.Kill();
    _righGateTween.Kill();
    if (engine::Transform* wing = _leftGateTransform.Get())
        _leftGateTween = engine::DOLocalMoveX(*wing, leftX, seconds).SetEase(engine::Ease::InOutSine);
    if (engine::Transform* wing = _rightGateTransform.Get())
        _righGateTween = engine::DOLocalMoveX(*wing, rightX, seconds).SetEase(engine::Ease::InOutSine);
}

void TutorialEntranceDeviceView::SetGateOpen() {
    SetGate(_leftGateOpenXValue, _rightGateOpenXValue);
}

void TutorialEntranceDeviceView::SetGateClose() {
    SetGate(_leftGateCloseXVlaue, _rightGateCloseXVlaue);
}

void TutorialEntranceDeviceView::OpenGateWithAnimation() {
    TweenGate(_leftGateOpenXValue, _rightGateOpenXValue, kGateOpenSeconds);
}

void TutorialEntranceDeviceView::CloseGateWithAnimation() {
    TweenGate(_leftGateCloseXVlaue, _rightGateCloseXVlaue, kGateCloseSeconds);
}

// The player's zapper alone decides the direction; a missing player counts as not installed and
// opens the gate.
void TutorialEntranceDeviceView::CheckDoorClosingState() {
    const PlayerController* player = PlayerController::Instance();
    if (player && player->ZapperInstalled())
        CloseGateWithAnimation();
    else
        OpenGateWithAnimation();
}

// The mounts share one particle system, so it is moved before it plays. The sound does not depend
// on it.
void TutorialEntranceDeviceView::PlayPoofFXAtPosition(float x, float y) {
    if (engine::ParticleSystem* poof = _poofVFXParticleSystem.Get()) {
        poof->transform().SetPosition({x, y, 0.0f});
        poof->Play();
    }
    if (AudioController* audio = RequireInstance<AudioController>("the device's gas sound"))
        audio->PlaySoundEffect(AudioTypes::SoundEffectType::Gas);
}

void TutorialEntranceDeviceView::ChangeLightColorToRed() {
    constexpr float kBlendSeconds = 0.1f;
    for (const engine::Ref<LightView>& light : _lightViewTypeArray)
        if (LightView* view = light.Get())
            view->ChangeLightColor({1.0f, 0.0f, 0.0f, 1.0f}, kBlendSeconds, LightView::LightModeType::Normal);
}
