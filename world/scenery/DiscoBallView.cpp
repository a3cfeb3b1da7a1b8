/*
 * Switches the disco scenery between its lit, spinning look and its idle glow, and shows or hides
 * the party button. Start works out the button's state afresh from the saved list of completed
 * missions, while the look waits for a call to ActivateBall. The spin is held in no field: it is a
 * tween found by the ball's transform, so starting, stopping and asking about it must all go
 * through Ball().
 */
#include "world/scenery/DiscoBallView.h"

#include <algorithm>

#include "economy/MissionConditionQuery.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/save/SaveGameController.h"
#include "foundation/save/WorldData.h"

HOPLIN_REGISTER_COMPONENT(DiscoBallView);

HOPLIN_METHODS(DiscoBallView) {
    m.Add("ActivateBall", &DiscoBallView::ActivateBall);
    m.Add("EnableDisco", &DiscoBallView::EnableDisco);
    m.Add("EnableDiscoPartyUIButton", &DiscoBallView::EnableDiscoPartyUIButton);
    m.Add("ShowActivateDiscoEventUI", &DiscoBallView::ShowActivateDiscoEventUI);
}

namespace {

// A reference that resolves to null is skipped, so a part left unset does not stop the others from
// switching.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get())
        target->SetActive(active);
}

// Goes by each completed mission's condition type, not by a fixed mission id. No save data or an
// empty list gives false, which keeps the button hidden.
bool AnyCompletedMissionActivatesDisco() {
    const WorldData* world = SaveGameController::SavedWorld();
    if (world == nullptr)
        return false;
    return std::any_of(world->CompletedMissionList.begin(), world->CompletedMissionList.end(),
                       [](MissionTypes::MissionIDType mission) {
                           return MissionConditionQuery::ConditionOf(mission) ==
                                  MissionConditionQuery::ConditionType::ActivateDisco;
                       });
}

}  // namespace

void DiscoBallView::Awake() {
    _discoBallTransform = &transform();
}

void DiscoBallView::Start() {
    SetActive(_discoWorldObject, true);
    LoadDiscoPartyButtonState();
}

void DiscoBallView::LoadDiscoPartyButtonState() {
    EnableDiscoPartyUIButton(AnyCompletedMissionActivatesDisco());
}

void DiscoBallView::ActivateBall(bool active) {
    for (const engine::Ref<engine::GameObject>& lamp : _lightGameObject)
        SetActive(lamp, active);
    engine::Transform* ball = Ball();
    engine::ParticleSystem* glow = _discoTryGlowEffect.Get();
    if (active) {
        // The look can be switched on again while the ball already spins; two spins would fight
        // over its rotation.
        engine::Tweens::Kill(ball);
        // Linear easing with a restarting endless loop joins the turns without a visible seam,
        // because 360 degrees looks the same as 0.
        engine::DORotate(*ball, {0.0f, 0.0f, 360.0f}, kTurnSeconds, engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart);
        if (glow != nullptr)
            glow->StopAndClear();
        return;
    }
    engine::Tweens::Kill(ball);
    if (glow != nullptr)
        glow->Play();
}

engine::Transform* DiscoBallView::Ball() const {
    // The look may switch before the ball has woken up (its object still hidden).
    return _discoBallTransform ? _discoBallTransform.Get() : &transform();
}

bool DiscoBallView::IsSpinning() const {
    return engine::Tweens::IsTweening(Ball());
}

void DiscoBallView::EnableDisco(bool enable) {
    SetActive(_discoGameObject, enable);
}

void DiscoBallView::EnableDiscoPartyUIButton(bool active) {
    SetActive(_discoPartyButtonUI, active);
    SaveGameController::RequestSave(false);
}

void DiscoBallView::ShowActivateDiscoEventUI(bool show) {
    // Unlike EnableDiscoPartyUIButton, this asks for no save.
    SetActive(_discoPartyButtonUI, show);
}
