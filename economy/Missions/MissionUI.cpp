/*
 * Resolves the controller's scene references to components and forwards the row calls to
 * panelRows_.
 */
#include "economy/Missions/MissionController.h"
#include "economy/Missions/MissionUIPanelView.h"
#include "engine/core/GameObject.h"
#include "ui/TargetIndicator.h"

// The controller's mission panel and target indicator; the rows live in MissionPanelRows.

MissionUIPanelView* MissionController::GetMissionUIPanelView() const {
    // The reference holds the game object, so the component is looked up on each call. Null means
    // that either the object or the component on it is missing.
    engine::GameObject* holder = _missionUIPanelView.Get();
    return holder ? holder->GetComponent<MissionUIPanelView>() : nullptr;
}

TargetIndicator* MissionController::MissionIndicator() const {
    engine::GameObject* holder = _missionIndicator.Get();
    return holder ? holder->GetComponent<TargetIndicator>() : nullptr;
}

MissionUIItemView* MissionController::MissionRow(MissionIDType id) const {
    return panelRows_.Row(id);
}

void MissionController::RefreshPanelNotify() {
    MissionPanelRows::RefreshPanelNotify(*this);
}

void MissionController::UpdateMissionUI() {
    panelRows_.Update(*this);
}
