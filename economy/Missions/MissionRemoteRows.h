#pragma once

#include <string_view>
#include <vector>

#include "economy/Missions/data/MissionData.h"
#include "foundation/data/RemoteJsonRowRecords.h"
#include "foundation/data/TableReadError.h"

// Reading one row of the remote mission text into a mission row.
namespace MissionRemoteRows {

// Writes the remote row's fields into row (which holds what the table had); the reason when a
// field is malformed.
std::optional<std::string> ApplyRow(const MissionDataConverter& remote, MissionData& row);

// The mission after each row, by index: the first row that is not archived whose Order is the
// row's Order + k, for the smallest k from 1 to the number of rows; WAITFORNEXTUPDATE when there
// is none. The rows are indexed by Order once, so a table that does not chain costs n log n.
std::vector<MissionTypes::MissionIDType> NextMissions(const std::vector<MissionDataConverter>& rows);

// The line (counted from 1 among the non-empty lines) on which each top-level array element
// of a JSON text starts, for error messages.
std::vector<int> ElementLines(std::string_view text);

}  // namespace MissionRemoteRows
