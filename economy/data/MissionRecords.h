#pragma once

#include <vector>

#include "economy/data/Currency.h"
#include "economy/data/MissionSaveData.h"
#include "economy/data/MissionTypes.h"
#include "foundation/data/SaveList.h"

// The saved mission chain: the completed missions and the records of the missions in play. The
// chain's controller, its developer jumps and the save record's mission calls change both lists,
// and the records' counters and completion, through here only. Lists are searched from the front,
// first match wins. Nothing here saves.
class MissionRecords {
public:
    using MissionIDType = MissionTypes::MissionIDType;

    MissionRecords(std::vector<MissionIDType>& completed, SaveList<MissionSaveData>& current)
        : completed_(completed), current_(current) {}

    // The record of a mission in play; null without one.
    MissionSaveData* Current(MissionIDType id) const;

    // Appends a fresh record of id to the missions in play.
    void Start(MissionIDType id);
    // Progress of a mission in play; a mission without a record is left alone, and an empty
    // entry collects no currency.
    void AddProgress(MissionIDType id, int amount);
    void SetProgress(MissionIDType id, int amount);
    void AddProgress(MissionIDType id, const Currency& currency);
    void SetCompleted(MissionIDType id);
    // The waiting entry is open again after an update of the chain.
    static void Reopen(MissionSaveData& record) { record.IsCompleted = false; }
    // Moves the mission to the completed list (once) and gives next, unless End, a record.
    void ClaimAndMoveOn(MissionIDType id, MissionIDType next);
    // The first record of archived gives way to a fresh record of replacement at the end of the
    // list; false without a record of archived.
    bool Replace(MissionIDType archived, MissionIDType replacement);
    // Plays id again: it leaves the completed list and is the only mission in play, afresh.
    void RestartAt(MissionIDType id);
    // The first record in play becomes id, not completed and at no progress; its other fields
    // stay. The list must not be empty.
    void RestartFirstAs(MissionIDType id);
    void SetCompletedList(const std::vector<MissionIDType>& ids) { completed_ = ids; }

private:
    std::vector<MissionIDType>& completed_;
    SaveList<MissionSaveData>& current_;
};
