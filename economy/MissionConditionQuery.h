#pragma once

#include <functional>
#include <optional>

#include "economy/data/MissionCompleteConditionTypes.h"
#include "economy/data/MissionTypes.h"

// What kind of objective a mission of the mission table has. The table answers once it is
// loaded; devices that only need to know this much ask here instead of depending on the table.
namespace MissionConditionQuery {

using ConditionType = MissionCompleteConditionTypes::ConditionType;
using MissionIDType = MissionTypes::MissionIDType;
// Empty for an id the table does not hold.
using Source = std::function<std::optional<ConditionType>(MissionIDType)>;

// An empty source leaves every id unknown.
void SetSource(Source source);
std::optional<ConditionType> ConditionOf(MissionIDType mission);

}  // namespace MissionConditionQuery
