#pragma once

#include <string>
#include <string_view>

#include "foundation/data/TableReadError.h"

// The three upgrade sheets ("PlayerUpgradeCSVString", "PrototypeLabCSVString", "FarmCSVString")
// to their intermediate JSON texts. Each sheet holds one block of columns per upgrade type side
// by side: line 1 names the type and its highest level, line 2 titles the columns, and every
// later line is one level row of every block. A sheet too short to hold a table gives "{}".
namespace UpgradeSheetConverter {

Converted<std::string> PlayerUpgradeCsvToJson(std::string_view csv);
Converted<std::string> ProtoypeLabCsvToJson(std::string_view csv);
Converted<std::string> FarmCsvToJson(std::string_view csv);

}  // namespace UpgradeSheetConverter
