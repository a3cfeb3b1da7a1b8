/*
 * Turns the pieces that sink into the lava into one smoke burst per load. AddMeltCount counts a
 * piece and restarts the timer, Update lets the timer run out, and PlaySmokeBurst converts the
 * count into an emission rate. The magnet, camera and cargo calls are separate entry points, also
 * reachable by name, and share no state with the melting.
 */
#include "economy/FurnaceView.h"

#include <algorithm>

#include "devtools/logging/RequireInstance.h"
#include "engine/core/Time.h"
#include "player/CameraController.h"
#include "player/PlayerController.h"
#include "world/devices/RepairObjectView.h"
#include "world/objects/WorldObjectView.h"

HOPLIN_REGISTER_COMPONENT(FurnaceView);

HOPLIN_METHODS(FurnaceView) {
    m.Add("TriggerMagnet", &FurnaceView::TriggerMagnet);
    m.Add("CameraZoomFurnace", &FurnaceView::CameraZoomFurnace);
    m.Add("UnloadPlayerCargo", &FurnaceView::UnloadPlayerCargo);
}

namespace {

constexpr float kFocusSeconds = 1.0f;
constexpr float kReturnSeconds = 0.75f;

}  // namespace

void FurnaceView::Awake() {
    _repairObjectView = GetComponent<RepairObjectView>();
}

void FurnaceView::Start() {
    if (engine::Animator* animator = _furnaceAnimator.Get())
        animator->SetBool("IsMini", _miniFurnace);
}

void FurnaceView::Update() {
    if (!_isMelting)
        return;
    // A new piece sets this back to 0, so a steady stream postpones the burst until one gap
    // exceeds the threshold.
    _meltResetTimer += engine::Time::DeltaTime();
    if (_meltResetTimer <= _meltThreshold)
        return;
    // The burst reads _meltCount, so it must come before the reset.
    PlaySmokeBurst();
    _meltCount = 0;
    _meltResetTimer = 0.0f;
    _isMelting = false;
}

void FurnaceView::TriggerMagnet() {
    if (engine::Animator* animator = _furnaceAnimator.Get())
        animator->SetTrigger("TriggerMagnet");
    for (const auto& effect : _magenetFxParticleSystemArray)
        if (engine::ParticleSystem* p = effect.Get())
            p->Play();
}

void FurnaceView::AddMeltCount() {
    ++_meltCount;
    _isMelting = true;
    _meltResetTimer = 0.0f;
}

float FurnaceView::SmokeEmissionRate(float fill) {
    if (fill <= 0.1f)
        return 0.0f;
    if (fill <= 0.2f)
        return 2.5f;
    if (fill <= 0.5f)
        return 5.0f;
    if (fill <= 0.8f)
        return 10.0f;
    return 20.0f;
}

void FurnaceView::PlaySmokeBurst() {
    engine::ParticleSystem* smoke = _smokeBurstParticleSystem.Get();
    if (!smoke)
        return;
    const PlayerController* player = PlayerController::Instance();
    const int capacity = player ? player->MaxSlotCapacity() : 0;
    // With room for 20, 8 pieces give 0.4 and a rate of 5; a count above the capacity is held at
    // 1. With no player or no capacity the load counts as full, which also avoids dividing by
    // zero.
    const float fill =
        capacity > 0 ? std::clamp(static_cast<float>(_meltCount) / static_cast<float>(capacity), 0.0f, 1.0f)
                     : 1.0f;
    smoke->SetEmissionRate(SmokeEmissionRate(fill));
    smoke->Play();
}

void FurnaceView::CameraZoomFurnace() {
    CameraController* camera = CameraController::Instance();
    if (!camera)
        return;
    camera->StartCameraFocusAndReturn(
        _cameraFocusTransform.Get(), CameraController::CameraZoomTarget::WorldObject_Interacting,
        kFocusSeconds, kReturnSeconds, 0.0f, true, true, 0.0f, engine::Ease::InOutSine);
}

bool FurnaceView::IsActive() const {
    const RepairObjectView* repairable = _repairObjectView.Get();
    return !repairable || repairable->IsActivated();
}

void FurnaceView::UnloadPlayerCargo() {
    if (PlayerController* player = RequireInstance<PlayerController>("unloading the cargo at the furnace"))
        player->UnloadParts(GetComponent<WorldObjectView>());
}
