/*
 * Turns touches on a pad into label reports to the tutorial panel and moves the knob with the
 * finger. A press sets held_; then either Update reports in each frame or the press itself reports
 * once, depending on _reportEveryFrameWhileHeld, and a release or disabling clears it.
 */
#include "ui/Tutorial/TutorialHoldReporter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectScreen.h"
#include "engine/ui/events/PointerEventData.h"
#include "ui/Tutorial/UITutorial.h"
#include "ui/UIController.h"

HOPLIN_REGISTER_COMPONENT(TutorialHoldReporter);

void TutorialHoldReporter::Update() {
    if (held_ && _reportEveryFrameWhileHeld)
        Report();
}

// A disabled pad may miss the release, and a held_ left set would report with no finger down once
// the pad is enabled again.
void TutorialHoldReporter::OnDisable() {
    held_ = false;
    CentreKnob();
}

void TutorialHoldReporter::OnPointerDown(engine::ui::PointerEventData& data) {
    held_ = true;
    MoveKnobTo(data.position);
    if (!_reportEveryFrameWhileHeld)
        Report();
}

void TutorialHoldReporter::OnPointerUp(engine::ui::PointerEventData& /*data*/) {
    held_ = false;
    CentreKnob();
}

void TutorialHoldReporter::OnDrag(engine::ui::PointerEventData& data) {
    if (held_)
        MoveKnobTo(data.position);
}

void TutorialHoldReporter::MoveKnobTo(engine::Vector2 screenPoint) {
    engine::ui::RectTransform* knob = _knob.Get();
    const auto* pad = gameObject().GetComponent<engine::ui::RectTransform>();
    if (!knob || !pad)
        return;
    engine::Vector2 offset = engine::ui::ScreenToLocalPoint(*pad, screenPoint);
    // An offset beyond the travel is shortened but keeps its direction: with a travel of 50, (60,
    // 80) has length 100 and becomes (30, 40).
    const float distance = offset.Magnitude();
    if (distance > _knobTravel && distance > 0.0f)
        offset = offset * (_knobTravel / distance);
    knob->SetAnchoredPosition(offset);
}

void TutorialHoldReporter::CentreKnob() {
    if (engine::ui::RectTransform* knob = _knob.Get())
        knob->SetAnchoredPosition({});
}

void TutorialHoldReporter::Report() const {
    const UIController* controller = UIController::Instance();
    if (UITutorial* tutorial = controller ? controller->GetUITutorial() : nullptr)
        tutorial->AddToCheckpointCondition(_label);
}
