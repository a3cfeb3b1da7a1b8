/*
 * Holds the settings and run state of one tutorial page. _tutorialType says whether the page is
 * static or dynamic; a dynamic page also owns a trigger object and has a state, which starts at
 * Starting. The panel drives the check by passing itself to IsCheckpointComplete, so the page
 * stores no pointer back to it. Fields hands the settings and the state to a visitor under fixed
 * text names, and the accessors give out the page's own label, trigger and events, not copies.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/SceneEvent.h"
#include "engine/math/Color.h"
#include "engine/reflect/EnumNames.h"
#include "engine/ui/Text.h"
#include "ui/Tutorial/DynamicTutorialTrigger.h"
#include "ui/data/UITutorialTypes.h"

// The panel is only taken by reference here, so this declaration is enough and its header need not
// be included.
class UITutorial;

// One page of the tutorial panel: a static picture page, or a dynamic page whose objective line
// counts down its trigger and, once met, tells the panel that the checkpoint is reached.
class UITutorialPage : public engine::Component {
    HOPLIN_COMPONENT(UITutorialPage)
public:
    using TutorialType = UITutorialTypes::TutorialType;
    using DynamicTutorialType = UITutorialTypes::DynamicTutorialType;

    enum class DynamicTutorialPageState : int { Starting = 0, Running = 1, Complete = 2 };
    // The names are listed by hand, so a new state has to be added here as well as in the enum.
    HOPLIN_NESTED_ENUM(DynamicTutorialPageState, Starting, Running, Complete)

    template <class V>
    void Fields(V& v) {
        Component::Fields(v);
        v("_tutorialType", _tutorialType);
        v("_tutorialState", _tutorialState);
        v("_objectivePanel", _objectivePanel);
        v("_objectiveText", _objectiveText);
        v("_pageAnimator", _pageAnimator);
        v("_pageSetupEvents", _pageSetupEvents);
        v("_dynamicTutorialType", _dynamicTutorialType);
        v("_dynamicTrigger", _dynamicTrigger);
        v("_hideObjectiveTextWhenComplete", _hideObjectiveTextWhenComplete);
        v("_objectiveCompleteText", _objectiveCompleteText);
        v("_useGreenText", _useGreenText);
        v("_useDifferentColor", _useDifferentColor);
        v("_textColor", _textColor);
        v("_checkpointReachedEvents", _checkpointReachedEvents);
        v("_previousDynamicTutorialType", _previousDynamicTutorialType);
    }

    // Changes the kind alone; the trigger, the state and the label stay as they are.
    void SetupTutorialPageType(TutorialType type) { _tutorialType = type; }
    void Setup();
    // One frame of a dynamic page's check, on behalf of the panel that shows it.
    void IsCheckpointComplete(UITutorial& panel);
    void UpdateObjectiveText();
    std::string GetObjectiveCompleteText() const;
    void AddToCheckpointCondition(const std::string& label);
    void ResetTriggerCondition();

    void DisplayUIAndHideOthers();
    void HideTutorialPage();
    void DisplayTutorialPage();
    // Swaps the trigger for a new one of the kind, with its defaults.
    void ChangeDynamicTutorialType(DynamicTutorialType type);

    TutorialType PageType() const { return _tutorialType; }
    DynamicTutorialPageState State() const { return _tutorialState; }
    // The page keeps ownership, and the result is null while no trigger exists. Do not hold the
    // pointer across ChangeDynamicTutorialType, which replaces the object.
    DynamicTutorialTrigger* DynamicTrigger() const { return _dynamicTrigger.get(); }
    bool HideObjectiveTextWhenComplete() const { return _hideObjectiveTextWhenComplete; }
    // Refers to the stored string, so a later SetObjectiveCompleteText changes what the caller
    // reads.
    const std::string& ObjectiveCompleteText() const { return _objectiveCompleteText; }
    void SetObjectiveCompleteText(std::string text) { _objectiveCompleteText = std::move(text); }
    engine::ui::Text* ObjectiveTextLabel() const { return _objectiveText.Get(); }
    engine::SceneEvent& PageSetupEvents() { return _pageSetupEvents; }
    engine::SceneEvent& CheckpointReachedEvents() { return _checkpointReachedEvents; }

private:
    TutorialType _tutorialType = TutorialType::Static;
    DynamicTutorialPageState _tutorialState = DynamicTutorialPageState::Starting;
    engine::Ref<engine::GameObject> _objectivePanel;
    engine::Ref<engine::ui::Text> _objectiveText;
    engine::Ref<engine::Animator> _pageAnimator;
    engine::SceneEvent _pageSetupEvents;
    DynamicTutorialType _dynamicTutorialType = DynamicTutorialType::Timer;
    // Empty in a new page, even though the kind above already says Timer; the kind and the object
    // are separate values.
    std::unique_ptr<DynamicTutorialTrigger> _dynamicTrigger;
    bool _hideObjectiveTextWhenComplete = false;
    std::string _objectiveCompleteText = "Done!";
    bool _useGreenText = true;
    bool _useDifferentColor = false;
    engine::Color _textColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::SceneEvent _checkpointReachedEvents;
    // Starts equal to _dynamicTutorialType, so comparing the two in a new page shows no change.
    DynamicTutorialType _previousDynamicTutorialType = DynamicTutorialType::Timer;
    // Left out of Fields, so a visitor never sees it and a new page starts with true.
    bool objectiveTextStale_ = true;
};
