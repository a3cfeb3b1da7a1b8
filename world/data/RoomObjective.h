/*
 * Keeps an objective's texts and its progress; the objective is met once the count reaches the
 * total, so a total of zero is met from the start.
 */
#pragma once

#include <algorithm>
#include <string>

// One of a room's objectives (RoomView::RoomObjective): a labelled count towards a total.
struct RoomObjective {
    std::string RoomObjectiveLabel;
    std::string ObjectiveDescription;
    int TotalObjective = 0;
    int ObjectiveMetCount = 0;

    template <class V>
    void Fields(V& v) {
        v("RoomObjectiveLabel", RoomObjectiveLabel);
        v("ObjectiveDescription", ObjectiveDescription);
        v("TotalObjective", TotalObjective);
        v("ObjectiveMetCount", ObjectiveMetCount);
    }

    bool ConditionMet() const { return ObjectiveMetCount >= TotalObjective; }
    void ResetObjective() { ObjectiveMetCount = 0; }
    void SetObjectiveCount(int count) {
        // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
        // With a total of 5, a count of 7 is stored as 5.
        ObjectiveMetCount = std::clamp(count, 0, std::max(TotalObjective, 0));
    }
    void AddObjectiveCount() { ObjectiveMetCount = std::min(ObjectiveMetCount + 1, TotalObjective); }
    void ReduceObjectiveCount() { ObjectiveMetCount = std::max(ObjectiveMetCount - 1, 0); }
    void CompleteObjective() { ObjectiveMetCount = TotalObjective; }
};
