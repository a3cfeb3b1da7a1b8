/*
 * Shows an indicator's text and arrow while the tutorial is on one of the listed pages. For the
 * dynamic type, LateUpdate asks ShouldShow, passes the answer to Hide or Show, and keeps a shown
 * indicator upright. Hide and Show share _isIndicatorHidden, so the objects are switched only when
 * the answer changes. Other types leave LateUpdate at once.
 */
#include "ui/Tutorial/TutorialIndicator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/Tutorial/UITutorial.h"
#include "ui/UIController.h"
#include "world/WorldController.h"

HOPLIN_REGISTER_COMPONENT(TutorialIndicator);

namespace {

// Null without a controller, without the panel, or when the panel is of another class.
const UITutorial* ControllerTutorial() {
    const UIController* controller = UIController::Instance();
    return controller ? dynamic_cast<const UITutorial*>(controller->Panel(UITypes::UIType::Tutorial))
                      : nullptr;
}

bool WorldShowsTutorial() {
    const WorldController* world = WorldController::Instance();
    return world && world->GameTutorial();
}

void SetActive(engine::GameObject* object, bool active) {
    if (object)
        object->SetActive(active);
}

}  // namespace

void TutorialIndicator::Awake() {
    _transform = &transform();
}

bool TutorialIndicator::ListsPage(int pageNumber) const {
    return std::find(_tutorialPageList.begin(), _tutorialPageList.end(), pageNumber) !=
           _tutorialPageList.end();
}

void TutorialIndicator::LateUpdate() {
    if (_tutorialType != TutorialType::Dynamic)
        return;
    if (!ShouldShow()) {
        Hide();
        return;
    }
    Show();
    KeepUpright();
}

bool TutorialIndicator::ShouldShow() const {
    if (!WorldShowsTutorial())
        return false;
    const UITutorial* tutorial = ControllerTutorial();
    // The page index counts from 0 and the list from 1, so index 0 is looked up as page 1.
    return tutorial && ListsPage(tutorial->CurrentTutorialPageIndex() + 1);
}

// The dynamic type uses plain transforms and the other types rect transforms; an empty reference
// gives null, which the SetActive helper accepts.
engine::GameObject* TutorialIndicator::TextObject() const {
    if (_tutorialType == TutorialType::Dynamic) {
        const engine::Transform* text = _indicatorTextTransform.Get();
        return text ? &text->gameObject() : nullptr;
    }
    const engine::ui::RectTransform* text = _indicatorTextRectTransform.Get();
    return text ? &text->gameObject() : nullptr;
}

engine::GameObject* TutorialIndicator::ArrowObject() const {
    if (_tutorialType == TutorialType::Dynamic) {
        const engine::Transform* arrow = _arrowTransform.Get();
        return arrow ? &arrow->gameObject() : nullptr;
    }
    const engine::ui::RectTransform* arrow = _arrowRectTransform.Get();
    return arrow ? &arrow->gameObject() : nullptr;
}

void TutorialIndicator::Hide() {
    if (_isIndicatorHidden)
        return;
    _isIndicatorHidden = true;
    SetActive(TextObject(), false);
    SetActive(ArrowObject(), false);
}

void TutorialIndicator::Show() {
    if (!_isIndicatorHidden)
        return;
    _isIndicatorHidden = false;
    SetActive(TextObject(), true);
    // _useArrow is read at the switch, so a change made while shown waits for the next Show()
    // after a Hide().
    SetActive(ArrowObject(), _useArrow);
}

void TutorialIndicator::KeepUpright() {
    const engine::Transform* target = _targetTransform.Get();
    if (!target)
        return;
    engine::Vector3 euler = transform().LocalEulerAngles();
    // Only z is replaced. A target turned by 30 degrees gives -30, which cancels the turn when the
    // indicator sits directly under it.
    euler.z = -target->EulerAngles().z;
    transform().SetLocalEulerAngles(euler);
}
