#pragma once

#include <string_view>

#include "economy/Upgrades/data/UpgradeTables.h"
#include "foundation/data/TableReadError.h"

// The intermediate JSON of the three upgrade sheets to their tables. A record whose upgrade kind
// or level names nothing is logged and skipped; the other records still make the table. A later
// record for the same kind and level replaces the earlier. Only a text that is not JSON fails.
namespace UpgradeTableReader {

Converted<PlayerUpgradeTable> PlayerUpgradeJsonToData(std::string_view json);
Converted<PrototypeLabUpgradeTable> PrototypeLabLoadJsonFromString(std::string_view json);
Converted<FarmUpgradeTable> FarmLoadJsonFromString(std::string_view json);

}  // namespace UpgradeTableReader
