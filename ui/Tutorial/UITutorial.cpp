/*
 * Runs the paged tutorial panel: it gathers the pages, turns them, and decides which buttons show.
 * Every page turn goes through ChangePage, which raises the update event, moves the index, sets
 * the page up, then refreshes dots, buttons and animations from that index. In a dynamic tutorial
 * Update asks the current page about its objective each frame, and the page calls back
 * TutorialCheckpointComplete when it is met. The in-progress mark gates that check, the checkpoint
 * methods and the ending. Awake must run before Start, because it counts the pages and builds the
 * dots, while Start replaces the page list.
 */
#include "ui/Tutorial/UITutorial.h"

#include <algorithm>

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/game/GameController.h"
#include "foundation/save/SaveGameController.h"
#include "ui/ButtonClickSound.h"
#include "ui/RectTransformSequenceAnimator.h"
#include "ui/TransformSequenceAnimator.h"
#include "ui/Tutorial/UITutorialPage.h"
#include "ui/Tutorial/UITutorialStatusField.h"
#include "ui/UIAnimator.h"
#include "ui/UIController.h"

HOPLIN_REGISTER_COMPONENT(UITutorial);

// The names are strings that the compiler does not compare with the methods, so renaming a method
// leaves its registered name as it was.
HOPLIN_METHODS(UITutorial) {
    m.Add("DisplayTutorial", &UITutorial::DisplayTutorial);
    m.Add("FirstTutorialPage", &UITutorial::FirstTutorialPage);
    m.Add("NextTutorialPageUsingNextButton", &UITutorial::NextTutorialPageUsingNextButton);
    m.Add("PreviousTutorialPageUsingPreviousButton", &UITutorial::PreviousTutorialPageUsingPreviousButton);
    m.Add("TutorialCheckpointComplete", &UITutorial::TutorialCheckpointComplete);
    m.Add("TutorialCheckpointNotComplete", &UITutorial::TutorialCheckpointNotComplete);
    m.Add("DisplayPlayGameButton", &UITutorial::DisplayPlayGameButton);
    m.Add("EntireTutorialSuccessfullyComplete", &UITutorial::EntireTutorialSuccessfullyComplete);
    m.Add("SetTutorialInProgress", &UITutorial::SetTutorialInProgress);
    m.Add("SetTutorialEnabled", &UITutorial::SetTutorialEnabled);
    m.Add("AddToCheckpointCondition", &UITutorial::AddToCheckpointCondition);
    m.Add("ResetCurrentCondition", &UITutorial::ResetCurrentCondition);
    m.Add("StopAllTutorialPageAnimations", &UITutorial::StopAllTutorialPageAnimations);
    m.Add("StartAnimationsCurrentTutorialPage", &UITutorial::StartAnimationsCurrentTutorialPage);
}

namespace {

constexpr const char* kDotCopyName = "Tutorial Page Selected (";

void SetShown(engine::ui::Button* button, bool shown) {
    if (button)
        button->gameObject().SetActive(shown);
}

void SetInteractable(engine::ui::Button* button, bool interactable) {
    if (button)
        button->SetInteractable(interactable);
}

// Only the x and y of the look's scale are used; z is set to 0.
void ApplyLook(engine::ui::Image& dot, const TutorialPageIndexData& look) {
    dot.SetSprite(look.Sprite);
    dot.SetColor(look.Color);
    dot.transform().SetLocalScale({look.Scale.x, look.Scale.y, 0.0f});
}

// The animators are gathered before the first action runs, so the action does not affect which
// ones are visited.
template <class Animator>
void ForEachSequencer(const engine::GameObject& root, void (Animator::*action)()) {
    std::vector<Animator*> animators;
    root.GetComponentsInChildren(animators, true);
    for (Animator* animator : animators)
        (animator->*action)();
}

void StopSequencersUnder(const engine::GameObject& root) {
    ForEachSequencer<RectTransformSequenceAnimator>(root, &RectTransformSequenceAnimator::StopAnimation);
    ForEachSequencer<TransformSequenceAnimator>(root, &TransformSequenceAnimator::StopAnimation);
}

void StartSequencersUnder(const engine::GameObject& root) {
    ForEachSequencer<RectTransformSequenceAnimator>(root, &RectTransformSequenceAnimator::StartAnimation);
    ForEachSequencer<TransformSequenceAnimator>(root, &TransformSequenceAnimator::StartAnimation);
}

}  // namespace

engine::SceneEvent& UITutorial::OnTutorialUpdate() {
    // One event shared by all tutorial panels, created at the first call; a listener hears the
    // page changes of each of them.
    static engine::SceneEvent event;
    return event;
}

// ---------------------------------------------------------------------------------------------
// Life cycle

void UITutorial::Awake() {
    UIPanel::Awake();
    RegisterTutorialStatusField();
    // The pages must be collected before Paged is asked, since it counts the list.
    CollectDirectChildPages();
    const bool paged = Paged();
    if (engine::ui::RectTransform* dots = _tutorialPageIndexContainer.Get())
        dots->gameObject().SetActive(paged);
    if (!paged) {
        ShowPreviousButton(false);
        ShowNextButton(false);
    }
    _currentTutorialPageIndex = 0;
    // Counts all direct children of the container, with or without a page component. MakePageDots
    // reads the number, so it comes after this.
    if (engine::ui::RectTransform* container = _tutorialPageContainer.Get())
        _maxTutorialPages = container->transform().ChildCount();
    MakePageDots();
    ShowPageDots();
    StopAllTutorialPageAnimations();
}

void UITutorial::Start() {
    if (engine::ui::RectTransform* container = _tutorialPageContainer.Get())
        container->SetSizeDelta({0.0f, 0.0f});
    // Replaces the list that Awake made, so anything that needs the final pages has to wait until
    // after Start.
    CollectAllPages();
}

void UITutorial::Update() {
    if (!_tutorialInProgress || _tutorialType != TutorialType::Dynamic)
        return;
    const UIController* controller = UIController::Instance();
    // A tutorial panel that is not the one the controller holds for this type does not check
    // objectives.
    if (!controller || controller->Panel(UITypes::UIType::Tutorial) != this)
        return;
    if (UITutorialPage* page = CurrentPage())
        page->IsCheckpointComplete(*this);
}

// Adds the pages that the stored list lacks and keeps the stored ones in their order; children
// without a page component are skipped.
void UITutorial::CollectDirectChildPages() {
    const engine::ui::RectTransform* container = _tutorialPageContainer.Get();
    if (!container)
        return;
    for (engine::Transform* child : container->transform().Children()) {
        UITutorialPage* page = child->gameObject().GetComponent<UITutorialPage>();
        if (!page)
            continue;
        const bool known =
            std::any_of(_tutorialPageList.begin(), _tutorialPageList.end(),
                        [page](const engine::Ref<UITutorialPage>& p) { return p.Get() == page; });
        if (!known)
            _tutorialPageList.push_back(page);
    }
}

void UITutorial::CollectAllPages() {
    const engine::ui::RectTransform* container = _tutorialPageContainer.Get();
    if (!container)
        return;
    std::vector<UITutorialPage*> pages;
    container->gameObject().GetComponentsInChildren(pages, true);
    // Pages listed from outside the container drop out here, and pages nested deeper than its
    // direct children come in. Without a container the old list stays.
    _tutorialPageList.clear();
    for (UITutorialPage* page : pages) {
        page->SetupTutorialPageType(_tutorialType);
        _tutorialPageList.push_back(page);
    }
}

// The first child serves both as the template and as the dot of page 1, so copies start at 2: four
// pages give three copies. Awake calls this once; another call would add copies again, because
// none are removed.
void UITutorial::MakePageDots() {
    _tutorialPageIndexArray.clear();
    engine::ui::RectTransform* container = _tutorialPageIndexContainer.Get();
    if (!container || container->transform().ChildCount() == 0)
        return;
    const engine::GameObject& dotTemplate = container->transform().GetChild(0)->gameObject();
    for (int n = 2; n <= _maxTutorialPages; ++n) {
        engine::GameObject* copy = engine::Instantiate(dotTemplate, &container->transform());
        if (!copy)
            break;
        copy->SetName(kDotCopyName + std::to_string(n) + ")");
        // Goes to the end so that the order of the dots follows the page numbers; ShowPageDots
        // matches a dot's position to the page index.
        copy->transform().SetSiblingIndex(container->transform().ChildCount() - 1);
    }
    // Reads the container again instead of keeping the copies, so the template and other image
    // children get a place too.
    for (engine::Transform* child : container->transform().Children()) {
        if (engine::ui::Image* dot = child->gameObject().GetComponent<engine::ui::Image>())
            _tutorialPageIndexArray.push_back(dot);
    }
}

void UITutorial::ShowPageDots() {
    for (std::size_t i = 0; i < _tutorialPageIndexArray.size(); ++i) {
        engine::ui::Image* dot = _tutorialPageIndexArray[i].Get();
        if (!dot)
            continue;
        const bool current = static_cast<int>(i) == _currentTutorialPageIndex;
        ApplyLook(*dot, current ? _selectedTutorialPageIndexData : _tutorialPageIndexData);
    }
}

UITutorialPage* UITutorial::CurrentPage() const {
    // The index can be 0 while the list is empty, so the range has to be checked even though
    // ChangePage clamps it.
    if (_currentTutorialPageIndex < 0 || _currentTutorialPageIndex >= PageCount())
        return nullptr;
    return _tutorialPageList[static_cast<std::size_t>(_currentTutorialPageIndex)].Get();
}

// ---------------------------------------------------------------------------------------------
// Showing and hiding

void UITutorial::DisplayTutorial() {
    // A disabled tutorial leaves the in-progress mark as it was, so this call alone does not start
    // the objective checks.
    if (!HasFlag(TutorialConfigurationFlags::Enabled))
        return;
    SetPlayGameButtonShown(false);
    if (UIController* controller = RequireInstance<UIController>("showing the tutorial panel"))
        controller->DisplayUITutorial();
    _tutorialInProgress = true;
}

// The pause comes before the first page is set up, so the page's setup events already run with the
// game paused when the flag asks for it.
void UITutorial::Display(bool /*displayUIBackground*/) {
    BringBackground(HasFlag(TutorialConfigurationFlags::DisplayBackground));
    if (UIAnimator* animator = Animator())
        animator->DisplayAnimation();
    PushSelf();
    if (HasFlag(TutorialConfigurationFlags::PauseGameplay))
        GameController::PauseGame();
    FirstTutorialPage();
}

// The counterpart of Display. PauseGameplay has to keep its value while the panel is open, or the
// pause there and the resume here no longer pair up. The in-progress mark is not touched, and the
// return to the first page raises the update event and sets that page up again.
void UITutorial::OnHidden() {
    if (HasFlag(TutorialConfigurationFlags::PauseGameplay))
        GameController::ResumeGame();
    StopAllTutorialPageAnimations();
    FirstTutorialPage();
}

void UITutorial::SetTutorialEnabled(bool value) {
    const int bit = static_cast<int>(TutorialConfigurationFlags::Enabled);
    // Changes the one bit and keeps the other configuration flags.
    _tutorialConfigurationFlags =
        value ? (_tutorialConfigurationFlags | bit) : (_tutorialConfigurationFlags & ~bit);
}

// ---------------------------------------------------------------------------------------------
// Pages

void UITutorial::FirstTutorialPage() {
    ChangePage(0);
    _tutorialCheckpointIsComplete = false;
}

void UITutorial::NextTutorialPageUsingNextButton() {
    PlayButtonClickSound();
    // The checkpoint belongs to the page being left; the new page has to earn its own.
    _tutorialCheckpointIsComplete = false;
    ChangePage(_currentTutorialPageIndex + 1);
}

void UITutorial::PreviousTutorialPageUsingPreviousButton() {
    PlayButtonClickSound();
    _tutorialCheckpointIsComplete = false;
    ChangePage(_currentTutorialPageIndex - 1);
}

// With three pages, a call for index 3 is clamped to 2, so the last page is set up again instead
// of being left. The inner max keeps the upper bound from falling to -1 on an empty list, where
// std::clamp would have its bounds reversed. Listeners of the event still see the old index.
void UITutorial::ChangePage(int index) {
    OnTutorialUpdate().Invoke();
    // The buttons are hidden or dead at the ends; a call from a scene event must not run off.
    _currentTutorialPageIndex = std::clamp(index, 0, std::max(PageCount() - 1, 0));
    SetActiveTutorialPage();
    if (engine::ui::RectTransform* dots = _tutorialPageIndexContainer.Get()) {
        // Awake shows the dots by page count alone; from the first page change on, the
        // DisplayIndex flag counts too.
        const bool shown = HasFlag(TutorialConfigurationFlags::DisplayIndex) && Paged();
        dots->gameObject().SetActive(shown);
        if (shown)
            ShowPageDots();
    }
    ApplyButtonsOnPageChange();
    // Stopping all pages first ends the animations of the page just left and lets those of the
    // current page start afresh.
    StopAllTutorialPageAnimations();
    StartAnimationsCurrentTutorialPage();
}

void UITutorial::SetActiveTutorialPage() {
    UITutorialPage* page = CurrentPage();
    if (!page)
        return;
    // Siblings are switched off and this page on before Setup, so its setup events run on an
    // active page.
    page->DisplayUIAndHideOthers();
    page->Setup();
}

void UITutorial::StopAllTutorialPageAnimations() {
    for (const engine::Ref<UITutorialPage>& page : _tutorialPageList) {
        if (page)
            StopSequencersUnder(page->gameObject());
    }
}

void UITutorial::StartAnimationsCurrentTutorialPage() {
    if (const UITutorialPage* page = CurrentPage())
        StartSequencersUnder(page->gameObject());
}

// Feeds only the page now showing. The call does not test the condition itself; the next Update
// that checks the page does.
void UITutorial::AddToCheckpointCondition(const std::string& label) {
    if (_tutorialType != TutorialType::Dynamic)
        return;
    if (UITutorialPage* page = CurrentPage())
        page->AddToCheckpointCondition(label);
}

void UITutorial::ResetCurrentCondition() {
    if (_tutorialType != TutorialType::Dynamic)
        return;
    if (UITutorialPage* page = CurrentPage())
        page->ResetTriggerCondition();
}

// ---------------------------------------------------------------------------------------------
// Buttons

void UITutorial::ShowPreviousButton(bool shown) {
    SetShown(_previousTutorialPageButton.Get(), shown);
}

void UITutorial::ShowNextButton(bool shown) {
    SetShown(_nextTutorialPageButton.Get(), shown);
}

void UITutorial::SetPlayGameButtonShown(bool shown) {
    SetShown(_playGameButton.Get(), shown);
}

// Scene events can call this at any time, so it does nothing unless the tutorial is in progress.
void UITutorial::DisplayPlayGameButton() {
    if (_tutorialInProgress)
        SetPlayGameButtonShown(true);
}

bool UITutorial::WaitsForCheckpoint() const {
    return _tutorialButtonDisplayType == TutorialButtonDisplayType::WhenCompleteBothButtons ||
           _tutorialButtonDisplayType == TutorialButtonDisplayType::WhenCompleteNextButton;
}

void UITutorial::HidePageButtonsOfASinglePage() {
    // A single page has nowhere to turn to: its page buttons stay away whatever the type.
    if (Paged())
        return;
    ShowPreviousButton(false);
    ShowNextButton(false);
}

// Has to follow the general button choice, because on the last page it overrides it. With three
// pages, index 2 is the last: Next shows only if _showNextButtonWhenComplete is set, and the play
// button appears. At index 1 Next is left alone and the play button is hidden.
void UITutorial::ApplyLastPageRule() {
    if (OnLastPage()) {
        ShowNextButton(_showNextButtonWhenComplete);
        SetPlayGameButtonShown(true);
    } else {
        SetPlayGameButtonShown(false);
    }
}

void UITutorial::ApplyButtonsOnPageChange() {
    SetInteractable(_nextTutorialPageButton.Get(), !OnLastPage());
    if (!Paged()) {
        HidePageButtonsOfASinglePage();
        // A single page offers the play button at once, unless its type waits for the checkpoint.
        SetPlayGameButtonShown(!WaitsForCheckpoint());
        return;
    }
    switch (_tutorialButtonDisplayType) {
        case TutorialButtonDisplayType::AlwaysBothButtons:
            ShowPreviousButton(true);
            SetInteractable(_previousTutorialPageButton.Get(), !OnFirstPage());
            ShowNextButton(true);
            ApplyLastPageRule();
            break;
        case TutorialButtonDisplayType::AlwaysNextButton:
            ShowPreviousButton(false);
            ShowNextButton(true);
            ApplyLastPageRule();
            break;
        case TutorialButtonDisplayType::WhenCompleteBothButtons:
        // These types start each page without buttons; TutorialCheckpointComplete brings them
        // back.
        case TutorialButtonDisplayType::WhenCompleteNextButton:
            ShowPreviousButton(false);
            ShowNextButton(false);
            SetPlayGameButtonShown(false);
            break;
    }
}

// Called by the page when its objective is met, and also open to scene events. The types that
// always show their buttons need nothing from the switch, but the last page rule applies to them
// as well.
void UITutorial::TutorialCheckpointComplete() {
    if (!_tutorialInProgress)
        return;
    _tutorialCheckpointIsComplete = true;
    switch (_tutorialButtonDisplayType) {
        case TutorialButtonDisplayType::WhenCompleteNextButton:
            ShowPreviousButton(false);
            SetInteractable(_nextTutorialPageButton.Get(), !OnLastPage());
            ShowNextButton(true);
            break;
        case TutorialButtonDisplayType::WhenCompleteBothButtons:
            ShowPreviousButton(true);
            SetInteractable(_previousTutorialPageButton.Get(), !OnFirstPage());
            SetInteractable(_nextTutorialPageButton.Get(), !OnLastPage());
            ShowNextButton(true);
            break;
        default:
            break;
    }
    ApplyLastPageRule();
    // Must come last. A single page is also the last page (index 0 of count 1), so the rule above
    // may have shown Next, and this takes it away again while the play button stays.
    HidePageButtonsOfASinglePage();
}

void UITutorial::TutorialCheckpointNotComplete() {
    if (!_tutorialInProgress)
        return;
    _tutorialCheckpointIsComplete = false;
    // The other types keep their page buttons, but the play button goes for all types.
    if (WaitsForCheckpoint()) {
        ShowPreviousButton(false);
        ShowNextButton(false);
    }
    SetPlayGameButtonShown(false);
}

void UITutorial::EntireTutorialSuccessfullyComplete() {
    if (!_tutorialInProgress)
        return;
    // Cleared first, so a repeated call finds the tutorial over and neither hides the panel nor
    // saves again.
    _tutorialInProgress = false;
    _tutorialCheckpointIsComplete = false;
    if (UIController* controller = RequireInstance<UIController>("closing the tutorial panel"))
        controller->UIHide();
    // Hidden after the panel closes, since OnHidden goes back to the first page and that can show
    // the play button again.
    SetPlayGameButtonShown(false);
    if (SaveGameController* save = RequireInstance<SaveGameController>("saving the tutorial's end"))
        save->SaveGame(false);
}
