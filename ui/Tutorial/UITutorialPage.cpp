/*
 * Runs one tutorial page: it resets the page when it opens, watches its objective and keeps the
 * objective line up to date. A dynamic page goes from Starting in Setup to Running at the first
 * check and to Complete once its trigger's condition holds, and stays there until the next Setup.
 * Feeding or resetting the trigger only marks the line as stale; the panel's regular check
 * rewrites it. The panel switches the page on, calls Setup and then IsCheckpointComplete, which
 * reports back to the panel.
 */
#include "ui/Tutorial/UITutorialPage.h"

#include "devtools/logging/Debug.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/Tutorial/TutorialObjectiveText.h"
#include "ui/Tutorial/UITutorial.h"

HOPLIN_REGISTER_COMPONENT(UITutorialPage);

HOPLIN_METHODS(UITutorialPage) {
    m.Add("Setup", &UITutorialPage::Setup);
    m.Add("UpdateObjectiveText", &UITutorialPage::UpdateObjectiveText);
    m.Add("AddToCheckpointCondition", &UITutorialPage::AddToCheckpointCondition);
    m.Add("ResetTriggerCondition", &UITutorialPage::ResetTriggerCondition);
    m.Add("DisplayUIAndHideOthers", &UITutorialPage::DisplayUIAndHideOthers);
    m.Add("HideTutorialPage", &UITutorialPage::HideTutorialPage);
    m.Add("DisplayTutorialPage", &UITutorialPage::DisplayTutorialPage);
}

void UITutorialPage::Setup() {
    if (engine::Animator* animator = _pageAnimator.Get()) {
        animator->Rebind();
        animator->Advance(0.0f);
    }
    // The animator restarts on every kind of page; all that follows is for pages with an
    // objective.
    if (_tutorialType != TutorialType::Dynamic)
        return;
    if (!_dynamicTrigger) {
        // Without an objective the page could never reach its checkpoint.
        Debug::LogWarning("[UI] Tutorial page '" + gameObject().Name() +
                          "' has no trigger; it gets a default one of its kind");
        // This can fail and leave the page without a trigger, so later code tests for one again.
        ChangeDynamicTutorialType(_dynamicTutorialType);
    }
    // A completed page may have hidden this panel, so it is shown again for the new run.
    if (engine::GameObject* objective = _objectivePanel.Get())
        objective->SetActive(true);
    _tutorialState = DynamicTutorialPageState::Starting;
    // Raised before the trigger's Setup, so that handlers such as TutorialPageTexts can still
    // change the trigger's text.
    _pageSetupEvents.Invoke();
    if (_dynamicTrigger)
        _dynamicTrigger->Setup();
    objectiveTextStale_ = true;
}

void UITutorialPage::IsCheckpointComplete(UITutorial& panel) {
    // Completion is reported once per Setup; later frames stop here.
    if (_tutorialState == DynamicTutorialPageState::Complete)
        return;
    _tutorialState = DynamicTutorialPageState::Running;
    // Only a fed label or a reset changes what the line says, so an idle page writes nothing.
    if (objectiveTextStale_)
        UpdateObjectiveText();
    if (!_dynamicTrigger || !_dynamicTrigger->ConditionMet())
        return;
    // Handlers still find the page Running, as the state changes only after they and the panel
    // were told.
    _checkpointReachedEvents.Invoke();
    panel.TutorialCheckpointComplete();
    _tutorialState = DynamicTutorialPageState::Complete;
    // Needs the Complete state set above, because the state decides which text is written.
    UpdateObjectiveText();
}

void UITutorialPage::UpdateObjectiveText() {
    if (_tutorialState == DynamicTutorialPageState::Complete) {
        if (_hideObjectiveTextWhenComplete) {
            if (engine::GameObject* objective = _objectivePanel.Get())
                objective->SetActive(false);
            return;
        }
        if (engine::ui::Text* text = _objectiveText.Get())
            text->SetText(GetObjectiveCompleteText());
        return;
    }
    if (engine::ui::Text* text = _objectiveText.Get())
        text->SetText(_dynamicTrigger ? _dynamicTrigger->GetObjectiveText() : std::string());
    // Reached only while the page is not complete. The completed line needs no such mark, since
    // Setup sets it again anyway.
    objectiveTextStale_ = false;
}

std::string UITutorialPage::GetObjectiveCompleteText() const {
    return TutorialObjectiveText::Wrap(_objectiveCompleteText, _useGreenText, _useDifferentColor, _textColor);
}

// On a completed page this still feeds the trigger, but the line and the state no longer react to
// it.
void UITutorialPage::AddToCheckpointCondition(const std::string& label) {
    if (_dynamicTrigger)
        _dynamicTrigger->AddToCondition(label);
    objectiveTextStale_ = true;
}

void UITutorialPage::ResetTriggerCondition() {
    if (_dynamicTrigger)
        _dynamicTrigger->ResetCondition();
    objectiveTextStale_ = true;
}

// Switches off every child of the parent, including this page and children that are not pages, and
// then this page on again. A page without a parent is just shown.
void UITutorialPage::DisplayUIAndHideOthers() {
    if (const engine::Transform* parent = transform().Parent()) {
        for (engine::Transform* sibling : parent->Children())
            sibling->gameObject().SetActive(false);
    }
    gameObject().SetActive(true);
}

void UITutorialPage::HideTutorialPage() {
    gameObject().SetActive(false);
}

void UITutorialPage::DisplayTutorialPage() {
    gameObject().SetActive(true);
}

void UITutorialPage::ChangeDynamicTutorialType(DynamicTutorialType type) {
    // The new trigger is made first, so a failure leaves the old one and both type fields as they
    // were. On success the old trigger's data, such as its objective text, is not carried over.
    std::unique_ptr<DynamicTutorialTrigger> trigger = DynamicTutorialTrigger::Create(type);
    if (!trigger) {
        Debug::LogError("[UI] No tutorial trigger of kind " + std::to_string(static_cast<int>(type)) +
                        "; the page keeps its trigger");
        return;
    }
    _dynamicTrigger = std::move(trigger);
    _dynamicTutorialType = type;
    _previousDynamicTutorialType = type;
}
