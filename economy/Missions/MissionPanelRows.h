#pragma once

#include <utility>
#include <vector>

#include "economy/data/MissionTypes.h"
#include "engine/core/ObjectReference.h"

class MissionController;
class MissionUIItemView;

// The mission panel's rows and the target indicator, following the controller's current
// missions: one pooled row per current mission, rows of past missions back to their pool, and
// the indicator on the first mission's target while it is not completed.
class MissionPanelRows {
public:
    using MissionIDType = MissionTypes::MissionIDType;

    // The row of a current mission; null when it has none.
    MissionUIItemView* Row(MissionIDType id) const;
    // Rebuilds the rows and re-aims the indicator; a call during a rebuild is covered by it.
    void Update(const MissionController& missions);
    // The panel redraws its notification dot.
    static void RefreshPanelNotify(const MissionController& missions);

private:
    void RemoveRowsOfPastMissions(const MissionController& missions);
    void AddOrRefreshRow(const MissionController& missions, MissionIDType id);
    static void PointIndicatorAtFirstMission(const MissionController& missions);

    std::vector<std::pair<MissionIDType, engine::Ref<MissionUIItemView>>> rows_;
    bool updating_ = false;
};
