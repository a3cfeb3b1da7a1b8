/*
 * Keeps the mission table as an ordered list of ids and rows, and merges remote text into it in
 * two steps. StageUpdate parses the text and prepares a full copy of each row it names, leaving
 * the table alone; ApplyStaged then moves those copies in through SetMissionData. Every error
 * arises in the first step, which is why a failed UpdateData changes nothing.
 */
#include "economy/Missions/MissionAsset.h"

#include <unordered_map>

#include "economy/Missions/MissionObjectTargets.h"
#include "economy/Missions/MissionRemoteRows.h"
#include "foundation/converters/RemoteJsonRows.h"

namespace {

constexpr std::string_view kMissionKey = "MissionDataJSONString";

}  // namespace

MissionData* MissionAsset::GetMissionData(MissionIDType id) {
    for (auto& [rowId, row] : missionDictionary_) {
        if (rowId == id) {
            return row.get();
        }
    }
    return nullptr;
}

const MissionData* MissionAsset::GetMissionData(MissionIDType id) const {
    // The other overload only reads the table, so casting const away merely shares its scan.
    return const_cast<MissionAsset*>(this)->GetMissionData(id);
}

std::vector<MissionAsset::MissionIDType> MissionAsset::MissionIds() const {
    std::vector<MissionIDType> ids;
    ids.reserve(missionDictionary_.size());
    for (const auto& entry : missionDictionary_)
        ids.push_back(entry.first);
    return ids;
}

MissionAsset::MissionIDType MissionAsset::GetMissionID(const MissionData* row) const {
    for (const auto& [rowId, stored] : missionDictionary_) {
        // Compares addresses, not contents: a copy of a stored row gives None.
        if (stored.get() == row) {
            return rowId;
        }
    }
    return MissionIDType::None;
}

MissionData& MissionAsset::SetMissionData(MissionIDType id, MissionData row) {
    // Assigning into the existing object keeps its address, so pointers held elsewhere stay valid
    // and see the new contents.
    if (MissionData* existing = GetMissionData(id)) {
        *existing = std::move(row);
        return *existing;
    }
    // The list may move its entries as it grows, but each row has its own allocation and stays
    // where it is.
    missionDictionary_.emplace_back(id, std::make_unique<MissionData>(std::move(row)));
    return *missionDictionary_.back().second;
}

Converted<MissionAsset::StagedRows> MissionAsset::StageUpdate(std::string_view text) const {
    Converted<std::vector<MissionDataConverter>> read =
        ReadRemoteJsonRows<MissionDataConverter>(kMissionKey, text);
    if (!read) {
        return read.Error();
    }
    const std::vector<MissionDataConverter>& rows = read.Value();
    const std::vector<int> lines = MissionRemoteRows::ElementLines(text);
    const std::vector<MissionIDType> nextMissions = MissionRemoteRows::NextMissions(rows);
    StagedRows staged;
    // Where each id's row is staged: a later row with the same id builds on what the earlier one
    // staged.
    std::unordered_map<MissionIDType, std::size_t> stagedIndexOf;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const MissionDataConverter& remote = rows[index];
        const auto id = static_cast<MissionIDType>(remote.ID);
        // The staged size is the index a new row is about to take, and it is stored only for a new
        // id. Ids 5, 7, 5 give indexes 0, 1 and 0, so the third element edits the first staged
        // row.
        const auto [found, added] = stagedIndexOf.try_emplace(id, staged.size());
        if (added) {
            const MissionData* existing = GetMissionData(id);
            // Starting from the present contents keeps whatever the remote row does not overwrite.
            staged.emplace_back(id, existing ? *existing : MissionData{});
        }
        MissionData& row = staged[found->second].second;
        std::optional<std::string> error = MissionRemoteRows::ApplyRow(remote, row);
        // Targets are not read for an archived mission, so they cannot fail the update.
        if (!error && !row.Archive) {
            error = MissionObjectTargets::Read(remote, row.CompleteCondition);
        }
        if (error) {
            const int line = index < lines.size() ? lines[index] : 0;
            return TableReadError{std::string(kMissionKey), line,
                                  "mission " + std::to_string(remote.ID) + ": " + *error};
        }
        if (!row.Archive) {
            row.NextMission = nextMissions[index];
        }
    }
    return staged;
}

void MissionAsset::ApplyStaged(StagedRows staged) {
    for (auto& [id, row] : staged) {
        SetMissionData(id, std::move(row));
    }
}

std::optional<TableReadError> MissionAsset::UpdateData(std::string_view text) {
    Converted<StagedRows> staged = StageUpdate(text);
    if (!staged) {
        return staged.Error();
    }
    ApplyStaged(staged.TakeValue());
    return std::nullopt;
}
