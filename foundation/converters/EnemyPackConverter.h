#pragma once

#include <string>
#include <string_view>

#include "foundation/data/EnemyPackSheetRecords.h"
#include "foundation/data/HoplinGameDataAsset.h"
#include "foundation/data/TableReadError.h"
#include "world/data/WorldTypes.h"

// The enemy-pack sheet ("EnemyPackCSVString"): one pack per line under named columns, to its
// intermediate JSON and on to the pack table.
namespace EnemyPackConverter {

// Line 1 names the columns (the first is always "Room"); a line with another number of cells is
// skipped with a warning. Cells become numbers (suffixes applied), the word false when empty,
// or texts when they start with a letter. A cell that is none of these fails.
Converted<std::string> EnemyPackCsvToJson(std::string_view csv);

// The same lines, warnings and failure as EnemyPackCsvToJson, but each line read straight into
// its record as reading that JSON would.
Converted<EnemyPackSheetRows> EnemyPackCsvToRows(std::string_view csv);

// Archived packs and packs whose room and id name no pack are left out; a later pack with the
// same id replaces the earlier. A row out of bounds (EnemyPackRowOutOfBounds) is logged and
// skipped, and its pack keeps the row it has in `liveTable`, when given. Only a text that is
// not JSON fails.
Converted<HoplinGameDataAsset::EnemyPackTable> EnemyPackDataLoadJsonFromString(
    std::string_view json, const HoplinGameDataAsset::EnemyPackTable* liveTable = nullptr);

// The table EnemyPackDataLoadJsonFromString builds, from rows already read; their reading
// problems are reported here.
Converted<HoplinGameDataAsset::EnemyPackTable> EnemyPackTableFromRows(
    const EnemyPackSheetRows& rows, const HoplinGameDataAsset::EnemyPackTable* liveTable = nullptr);

// "R" + room + "ID" + id, or ERROR when no pack has that name.
HoplinGameDataAsset::EnemyPackDataIDType GetPackID(int room, std::string_view id);

// The kind with its tier ("GuardRobot", 3 gives GuardRobotT3); else the lowest-valued kind whose
// name starts with, then contains, the text; else TinkerRobotT0 with a message.
WorldTypes::EntityType GetEnemyType(std::string_view enemyType, int tier);

}  // namespace EnemyPackConverter
