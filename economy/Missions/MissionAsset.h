#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "economy/Missions/data/MissionData.h"
#include "foundation/data/TableReadError.h"

// The mission table. It owns its rows for the whole run: the controller, the panel and others
// keep pointers to rows, so an update writes into the existing row objects and never removes one.
class MissionAsset {
public:
    using MissionIDType = MissionTypes::MissionIDType;
    // New contents per mission id, in the order the remote text named them.
    using StagedRows = std::vector<std::pair<MissionIDType, MissionData>>;

    // The panel appends the mission id and text id to each description.
    bool EnableDebug = false;

    MissionData* GetMissionData(MissionIDType id);
    const MissionData* GetMissionData(MissionIDType id) const;
    // The id under which that very row object is stored; None when it is not in the table.
    MissionIDType GetMissionID(const MissionData* row) const;
    // Adds a row (or replaces the contents of the row with that id).
    MissionData& SetMissionData(MissionIDType id, MissionData row);
    std::size_t Count() const { return missionDictionary_.size(); }
    // Every mission id in the table's order.
    std::vector<MissionIDType> MissionIds() const;

    // Merges the remote mission text into the table, all or nothing: the reason when any part of
    // the text is malformed, and then the table is unchanged.
    std::optional<TableReadError> UpdateData(std::string_view text);
    // The two halves of UpdateData, for the remote data's all-or-nothing load of every table.
    Converted<StagedRows> StageUpdate(std::string_view text) const;
    void ApplyStaged(StagedRows staged);

    // Editor buttons; nothing to do at run time.
    void CheckAssets() {}
    void FixAssets() {}

private:
    std::vector<std::pair<MissionIDType, std::unique_ptr<MissionData>>> missionDictionary_;
};
