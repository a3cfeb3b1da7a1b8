/*
 * Opens and closes the mission list by tweening the container's height while its canvas group
 * fades. A click on the toggle goes to expandPanel or collapsePanel, which record the new state
 * and swap the toggle sprite before starting the animation. Mission changes come in through
 * updateMissionUI, which sets the dot and decides whether to open the panel. Starting the opening
 * animation also asks MissionController to refresh the rows, so the list is brought up to date as
 * it appears.
 */
#include "economy/Missions/MissionUIPanelView.h"

#include <algorithm>

#include "devtools/DeveloperMode.h"
#include "devtools/logging/RequireInstance.h"
#include "economy/Missions/MissionController.h"
#include "economy/Missions/NotifyDotView.h"
#include "economy/data/MissionSaveData.h"
#include "engine/core/MethodTable.h"
#include "engine/tween/ColorTweens.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/save/SaveGameController.h"

HOPLIN_REGISTER_COMPONENT(MissionUIPanelView);

HOPLIN_METHODS(MissionUIPanelView) {
    m.Add("onClickShowPanel", &MissionUIPanelView::onClickShowPanel);
    m.Add("ReloadUI", &MissionUIPanelView::ReloadUI);
}

namespace {

constexpr float kFadeSeconds = 0.1f;
constexpr float kHideSeconds = 0.1f;
constexpr float kOpenSeconds = 0.05f;
constexpr float kPunchSeconds = 0.2f;
constexpr float kPunchHeight = 0.05f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1.0f;

// A record counts only while it is finished and its reward unclaimed, so a claimed one still in
// the list does not keep the dot lit. Without a saved world nothing waits.
bool MissionWaitsForClaim() {
    const WorldData* world = SaveGameController::SavedWorld();
    if (!world) {
        return false;
    }
    return std::any_of(
        world->CurrentMissionSaveDataList.begin(), world->CurrentMissionSaveDataList.end(),
        [](const MissionSaveData& record) { return record.IsCompleted && !record.RewardClaimed; });
}

}  // namespace

void MissionUIPanelView::Awake() {
    _showPanel = false;
    if (engine::Transform* container = _missionContainerTransform.Get()) {
        // Height 0 folds the list away. The depth is 0 too until playShowPanelAnimation sets it
        // back to 1.
        container->SetLocalScale({1.0f, 0.0f, 0.0f});
    }
    SetToggleSprite(_dropDownImageSprite);
}

engine::Transform* MissionUIPanelView::MissionItemContainerTransform() const {
    return _missionContainerTransform.Get();
}

void MissionUIPanelView::SetToggleSprite(const std::string& sprite) {
    if (engine::ui::Image* image = _buttonImage.Get()) {
        image->SetSprite(sprite);
    }
}

void MissionUIPanelView::SetContainerHeightScale(float height) {
    if (engine::Transform* container = _missionContainerTransform.Get()) {
        const engine::Vector3 scale = container->LocalScale();
        container->SetLocalScale({scale.x, height, scale.z});
    }
}

void MissionUIPanelView::onClickShowPanel() {
    if (_showPanel) {
        collapsePanel();
    } else {
        expandPanel();
    }
}

void MissionUIPanelView::collapsePanel() {
    _showPanel = false;
    SetToggleSprite(_dropDownImageSprite);
    playHidePanelAnimation();
}

void MissionUIPanelView::expandPanel() {
    _showPanel = true;
    SetToggleSprite(_collapseImageSprite);
    playShowPanelAnimation();
}

void MissionUIPanelView::playHidePanelAnimation() {
    engine::Transform* container = _missionContainerTransform.Get();
    if (_panelTween.IsPlaying() || !container) {
        return;
    }
    _panelTween.Kill();
    // The fade is a tween of its own, not kept in _panelTween, so Animating() tells only about the
    // container's scale.
    if (engine::ui::CanvasGroup* group = _missionContainerCanvasGroup.Get()) {
        group->alpha = 1.0f;
        engine::DOFloat([group] { return group->alpha; }, [group](float alpha) { group->alpha = alpha; },
                        0.0f, kFadeSeconds)
            .SetTarget(group);
    }
    _panelTween =
        engine::DOFloat([container] { return container->LocalScale().y; },
                        [this](float height) { SetContainerHeightScale(height); }, 0.0f, kHideSeconds)
            .SetEase(engine::Ease::InOutSine)
            .SetTarget(container);
}

void MissionUIPanelView::playShowPanelAnimation() {
    engine::Transform* container = _missionContainerTransform.Get();
    if (_panelTween.IsPlaying() || !container) {
        return;
    }
    _panelTween.Kill();
    if (engine::ui::CanvasGroup* group = _missionContainerCanvasGroup.Get()) {
        group->alpha = 0.0f;
        engine::DOFloat([group] { return group->alpha; }, [group](float alpha) { group->alpha = alpha; },
                        1.0f, kFadeSeconds)
            .SetTarget(group);
    }
    // Growth starts from height 0 whatever the height was, so expanding a panel that is already
    // open replays the opening.
    container->SetLocalScale({1.0f, 0.0f, 1.0f});
    _panelTween =
        engine::DOFloat([container] { return container->LocalScale().y; },
                        [this](float height) { SetContainerHeightScale(height); }, 1.0f, kOpenSeconds)
            .SetEase(engine::Ease::InElastic)
            .SetTarget(container)
            .OnComplete([this, container] {
                // Keeping the punch in _panelTween lets Animating() cover it as well: 0.05 seconds
                // of growth, then 0.2 seconds of punch, about 0.25 seconds in all.
                _panelTween = engine::DOPunchScale(*container, {0.0f, kPunchHeight, 0.0f}, kPunchSeconds,
                                                   kPunchVibrato, kPunchElasticity);
            });
    if (MissionController* missions = RequireInstance<MissionController>("the mission rows' refresh")) {
        missions->UpdateMissionUI();
    }
}

// A reward waiting to be claimed comes first: it lights the dot and expands the panel even if it
// is already open. Otherwise the dot goes out, and a closed panel gets the new-info light and
// opens. _newInfo ends up false only when the panel was already open and nothing waits.
void MissionUIPanelView::updateMissionUI() {
    _newInfo = true;
    NotifyDotView* dot = _notifyDot.Get();
    if (MissionWaitsForClaim()) {
        if (dot) {
            dot->ShowNotify(true);
        }
        expandPanel();
        return;
    }
    if (dot) {
        dot->ShowNotify(false);
    }
    if (_showPanel) {
        _newInfo = false;
        return;
    }
    if (engine::ui::Image* light = _lightImage.Get()) {
        light->SetColor(_missionNewInfoColor);
    }
    expandPanel();
}

void MissionUIPanelView::ReloadUI() {
    updateMissionUI();
    // updateMissionUI reaches the rows only by expanding the panel. When the panel is already open
    // and no reward waits it returns early, so the rows are refreshed here in any case.
    if (MissionController* missions = RequireInstance<MissionController>("the mission rows' refresh")) {
        missions->UpdateMissionUI();
    }
}

void MissionUIPanelView::EnableMissionPanel(bool enable) {
    gameObject().SetActive(enable);
}

// Only showing the button is checked against developer mode; hiding it skips the check and works
// in every build.
void MissionUIPanelView::EnableMissionSkip(bool enable) {
    // The skip button exists only in a developer build.
    if (enable && DeveloperMode::Refuses("the mission skip button"))
        return;
    if (engine::GameObject* button = _missionSkipButton.Get()) {
        button->SetActive(enable);
    }
}
