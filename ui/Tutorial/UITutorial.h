/*
 * Declares the tutorial panel: its stored setup, the calls that open, turn and end it, and the
 * state the pages and other code read. The page list and the current index drive the rest, as the
 * button and dot helpers derive their answers from these two. Opening sets the in-progress mark,
 * meeting an objective sets the checkpoint mark, and turning a page clears the latter. Code
 * outside changes this state only through the methods, because the accessors return values or
 * const lists.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/SceneEvent.h"
#include "engine/reflect/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "ui/Tutorial/UITutorialPage.h"
#include "ui/UIPanel.h"
#include "ui/data/TutorialPageIndexData.h"
#include "ui/data/UITutorialTypes.h"

// The paged help panel. Its pages sit under one container; index dots under another show the
// current page. A dynamic tutorial checks the current page's objective every frame and lets the
// page buttons (by the button display type) and the play button appear once it is met. The play
// button ends the tutorial; closing the panel any other way keeps it in progress.
class UITutorial : public UIPanel, public UITutorialTypes {
    HOPLIN_COMPONENT(UITutorial)
public:
    template <class V>
    void Fields(V& v) {
        // The base class's fields are visited first, then this panel's own. The list of dots is
        // left out, because MakePageDots rebuilds it in Awake.
        UIPanel::Fields(v);
        v("_tutorialType", _tutorialType);
        v("_tutorialConfigurationFlags", _tutorialConfigurationFlags);
        v("_tutorialPageList", _tutorialPageList);
        v("_tutorialButtonDisplayType", _tutorialButtonDisplayType);
        v("_tutorialPageContainer", _tutorialPageContainer);
        v("_previousTutorialPageButton", _previousTutorialPageButton);
        v("_nextTutorialPageButton", _nextTutorialPageButton);
        v("_playGameButton", _playGameButton);
        v("_showNextButtonWhenComplete", _showNextButtonWhenComplete);
        v("_tutorialPageIndexContainer", _tutorialPageIndexContainer);
        v("_tutorialPageIndexData", _tutorialPageIndexData);
        v("_selectedTutorialPageIndexData", _selectedTutorialPageIndexData);
        v("_useScoreDuringTutorial", _useScoreDuringTutorial);
        // Awake does not reset this one, so a stored value stays in force, unlike the current page
        // index, which it sets to 0.
        v("_tutorialInProgress", _tutorialInProgress);
        v("_tutorialCheckpointIsComplete", _tutorialCheckpointIsComplete);
        v("_maxTutorialPages", _maxTutorialPages);
        v("_currentTutorialPageIndex", _currentTutorialPageIndex);
    }

    // Raised at every page change, before the new page shows.
    static engine::SceneEvent& OnTutorialUpdate();

    UITypes::UIType PanelType() const override { return UITypes::UIType::Tutorial; }
    void Awake() override;
    void Start() override;
    void Update() override;

    void DisplayTutorial();
    // The argument is not used: the configuration decides about the background.
    void Display(bool displayUIBackground) override;

    void FirstTutorialPage();
    void NextTutorialPageUsingNextButton();
    void PreviousTutorialPageUsingPreviousButton();
    void TutorialCheckpointComplete();
    void TutorialCheckpointNotComplete();
    void DisplayPlayGameButton();
    void SetPlayGameButtonShown(bool shown);
    void EntireTutorialSuccessfullyComplete();
    // Sets the mark without opening the panel and without asking for the Enabled flag.
    void SetTutorialInProgress() { _tutorialInProgress = true; }
    void SetTutorialEnabled(bool value);
    void AddToCheckpointCondition(const std::string& label);
    void ResetCurrentCondition();
    void StopAllTutorialPageAnimations();
    void StartAnimationsCurrentTutorialPage();
    void SetActiveTutorialPage();

    TutorialType TutorialStyle() const { return _tutorialType; }
    engine::ui::RectTransform* TutorialPageContainer() const { return _tutorialPageContainer.Get(); }
    bool UseScoreDuringTutorial() const { return _useScoreDuringTutorial; }
    bool TutorialInProgress() const { return _tutorialInProgress; }
    // True from the moment the objective is met until the page changes, is reported as not
    // complete, or the tutorial ends.
    bool TutorialCheckpointIsComplete() const { return _tutorialCheckpointIsComplete; }
    int MaxTutorialPages() const { return _maxTutorialPages; }
    int CurrentTutorialPageIndex() const { return _currentTutorialPageIndex; }
    bool HasFlag(TutorialConfigurationFlags flag) const {
        // Tests for a shared bit, so each flag must have a bit of its own.
        return (_tutorialConfigurationFlags & static_cast<int>(flag)) != 0;
    }
    // Null when there are no pages or the entry's reference is empty; callers have to check.
    UITutorialPage* CurrentPage() const;
    const std::vector<engine::Ref<UITutorialPage>>& Pages() const { return _tutorialPageList; }
    const std::vector<engine::Ref<engine::ui::Image>>& PageDots() const { return _tutorialPageIndexArray; }

protected:
    void OnHidden() override;

private:
    void CollectDirectChildPages();
    void CollectAllPages();
    void MakePageDots();
    void ShowPageDots();
    void ChangePage(int index);
    void ApplyButtonsOnPageChange();
    void ApplyLastPageRule();
    void ShowPreviousButton(bool shown);
    void ShowNextButton(bool shown);
    bool OnFirstPage() const { return _currentTutorialPageIndex <= 0; }
    // With an empty list this compares 0 with -1 and is true, so a panel without pages counts as
    // being on both its first and its last page.
    bool OnLastPage() const { return _currentTutorialPageIndex >= PageCount() - 1; }
    int PageCount() const { return static_cast<int>(_tutorialPageList.size()); }
    // False for zero pages as well as for one.
    bool Paged() const { return PageCount() > 1; }
    bool WaitsForCheckpoint() const;
    void HidePageButtonsOfASinglePage();

    TutorialType _tutorialType = TutorialType::Static;
    // Bits of TutorialConfigurationFlags. The default 0 leaves Enabled off too, so DisplayTutorial
    // does nothing until it is set.
    int _tutorialConfigurationFlags = 0;
    // Filled from stored data, completed in Awake and rebuilt from the container in Start; its
    // order is the page order.
    std::vector<engine::Ref<UITutorialPage>> _tutorialPageList;
    TutorialButtonDisplayType _tutorialButtonDisplayType = TutorialButtonDisplayType::AlwaysBothButtons;
    engine::Ref<engine::ui::RectTransform> _tutorialPageContainer;
    engine::Ref<engine::ui::Button> _previousTutorialPageButton;
    engine::Ref<engine::ui::Button> _nextTutorialPageButton;
    engine::Ref<engine::ui::Button> _playGameButton;
    // Whether Next stays visible on the last page. It cannot be pressed there even when it shows.
    bool _showNextButtonWhenComplete = false;
    engine::Ref<engine::ui::RectTransform> _tutorialPageIndexContainer;
    TutorialPageIndexData _tutorialPageIndexData;
    TutorialPageIndexData _selectedTutorialPageIndexData;
    bool _useScoreDuringTutorial = false;
    bool _tutorialInProgress = false;
    bool _tutorialCheckpointIsComplete = false;
    // The number of direct children of the page container, taken in Awake and used to make the
    // dots. Turning pages relies on PageCount, which follows the list and can differ.
    int _maxTutorialPages = 1;
    // Counted from 0 and kept inside the list by ChangePage.
    int _currentTutorialPageIndex = 0;
    // One entry for each image child of the dot container, in sibling order, so entry i belongs to
    // page i.
    std::vector<engine::Ref<engine::ui::Image>> _tutorialPageIndexArray;
};
