/*
 * Runs a timed unlock sequence for a player whose upgrade is still at level 0. Start decides
 * availability and sets up the beams, PlayAnimation uses that availability up and starts the
 * sequence, and Update advances one timer through its stages: filling the bar, showing the notice,
 * sending the character on. The sequence ends when the character comes close to the second
 * destination, which also resets the timer.
 */
#include "world/devices/RepairAnimationController.h"

#include <algorithm>

#include "devtools/logging/RequireInstance.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"
#include "ui/UIGame.h"

HOPLIN_REGISTER_COMPONENT(RepairAnimationController);

HOPLIN_METHODS(RepairAnimationController) {
    m.Add("PlayAnimation", &RepairAnimationController::PlayAnimation);
    m.Add("SetAvailable", &RepairAnimationController::SetAvailable);
}

namespace {

bool PlayerLacksUpgrade(HoplinGameDataKeys::PlayerUpgradeType upgrade) {
    const SaveGameController* save = SaveGameController::Instance();
    // Without a save controller the upgrade counts as lacking, so the machine is available.
    return !save || save->SaveGameData().GetPlayerUpgrade(upgrade) == HoplinGameDataKeys::LevelType::Level0;
}

void SetUpBeam(ZapperBeamView* beam, engine::Transform* begin, engine::Transform* end,
               ZapperBeamTypes::ZapperBeamType type) {
    if (beam && begin && end)
        beam->InitializeLaser(begin, end, type);
}

}  // namespace

// Must run before Start, whose SetAvailable may call TurnOff, which switches off the beams through
// these two references.
void RepairAnimationController::Awake() {
    if (ZapperBeamView* low = _lowZapper.Get())
        _lowZapperGameObject = &low->gameObject();
    if (ZapperBeamView* top = _topZapper.Get())
        _topZapperGameObject = &top->gameObject();
}

void RepairAnimationController::Start() {
    SetAvailable(PlayerLacksUpgrade(_unlockUpgradeType));
    // An unavailable machine has just had its beams switched off, so they are not set up.
    if (!_canPlayAnimationOnNextTrigger)
        return;
    SetUpBeam(_lowZapper.Get(), _lowBeginTransform.Get(), _lowEndTransform.Get(), _zapperBeamAppearanceType);
    SetUpBeam(_topZapper.Get(), _topBeginTransform.Get(), _topEndTransform.Get(), _zapperBeamAppearanceType);
}

void RepairAnimationController::SetAvailable(bool enable) {
    _canPlayAnimationOnNextTrigger = enable;
    if (engine::SpriteRenderer* bar = _progressBarSpriteRenderer.Get())
        bar->SetSize({0.0f, kBarHeight});
    if (!enable)
        TurnOff();
}

void RepairAnimationController::TurnOff() {
    if (engine::SpriteRenderer* bar = _progressBarSpriteRenderer.Get())
        bar->SetSize({0.0f, kBarHeight});
    for (const engine::Ref<engine::GameObject>& beam : {_lowZapperGameObject, _topZapperGameObject}) {
        if (beam)
            beam->SetActive(false);
    }
}

void RepairAnimationController::SetLights(bool on) {
    for (const engine::Ref<LightView>& light : _lightViewList) {
        if (!light)
            continue;
        if (on)
            light->TurnOnLight();
        else
            light->TurnOffLight();
    }
}

void RepairAnimationController::PlayAnimation() {
    if (!_canPlayAnimationOnNextTrigger)
        return;
    if (PlayerController* player =
            RequireInstance<PlayerController>("locking the character's movement for the repair animation"))
        player->LockMovement(false);
    // Spent at once, so a second trigger does nothing until SetAvailable(true) arms the machine
    // again.
    _canPlayAnimationOnNextTrigger = false;
    _isTriggering = true;
    _animtionEndPlayed = false;
    SetLights(true);
    for (const engine::Ref<engine::ParticleSystem>& burst : _burstCloudFxList) {
        if (burst)
            burst->Play();
    }
}

float RepairAnimationController::ProgressWidth() const {
    const engine::SpriteRenderer* bar = _progressBarSpriteRenderer.Get();
    return bar ? bar->Size().x : 0.0f;
}

void RepairAnimationController::Update() {
    if (!_isTriggering)
        return;
    PlayerController* player = PlayerController::Instance();
    _repairAnimationTimer += engine::Time::DeltaTime();
    if (engine::SpriteRenderer* bar = _progressBarSpriteRenderer.Get()) {
        // At 0.75 s the fill is 0.5, which with the default full width gives about 1.36. The clamp
        // keeps the bar at full width once the time is over.
        const float fill = std::clamp(_repairAnimationTimer / kFillSeconds, 0.0f, 1.0f);
        bar->SetSize({fill * _fullProgressWidth, kBarHeight});
    }
    // The timer stays past the limit on later frames, so the flag is what limits the notice and
    // the first walk to once per run.
    if (_repairAnimationTimer >= kFillSeconds && !_animtionEndPlayed) {
        _animtionEndPlayed = true;
        SetLights(false);
        if (player) {
            player->LockMovement(false);
            player->OverrideMovement(_destinationTransform.Get());
        }
        if (UIGame* hud = RequireInstance<UIGame>("the new upgrade's notice"))
            hud->ShowUnlockNewUpgrade(_unlockUpgradeType);
    }
    // Runs on every frame from 3 s until arrival. The override test keeps it from giving a new
    // destination while the character still follows one.
    if (_repairAnimationTimer >= kSendOnSeconds) {
        if (player) {
            player->TriggerPlayerConfuseB();
            if (!player->MovementIsOverride())
                player->OverrideMovement(_destinationTransform2.Get());
        }
        // Comes after the bar was drawn full above, so from 3 s on the bar ends each frame at zero
        // width.
        TurnOff();
    }
    const engine::Transform* second = _destinationTransform2.Get();
    // Arrival is the one way out of the sequence, so it needs both a player and a second
    // destination; without them the movement lock is not cancelled here.
    if (player && second) {
        const engine::Vector3 a = player->transform().Position();
        const engine::Vector3 b = second->Position();
        if (engine::Vector2::Distance({a.x, a.y}, {b.x, b.y}) <= kArrivedDistance) {
            _isTriggering = false;
            player->CancelLockMovement();
            // PlayAnimation doesn't reset the timer, so it has to return to 0 here for a later run
            // to begin with an empty bar.
            _repairAnimationTimer = 0.0f;
        }
    }
}
