/*
 * Turns the enemy-pack sheet into the pack table by two routes that share their cell rules and end
 * in the same table step. One goes through text: EnemyPackCsvToJson writes JSON, which
 * EnemyPackDataLoadJsonFromString parses and reads back. The other skips the text:
 * EnemyPackCsvToRows fills records directly, and EnemyPackTableFromRows takes them on. SheetKeys
 * and ForEachLineOfValues serve both routes, and TableOf filters, checks and converts the records
 * of both. A change to how one route treats a value must be matched in the other, or the two
 * tables differ.
 */
#include "foundation/converters/EnemyPackConverter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <vector>

#include "devtools/logging/Debug.h"
#include "engine/reflect/JsonText.h"
#include "foundation/converters/CostList.h"
#include "foundation/converters/CsvText.h"
#include "foundation/converters/EnemyPackBounds.h"
#include "foundation/converters/EnumNameMatcher.h"
#include "foundation/converters/LenientJsonReader.h"
#include "foundation/converters/RemoteJsonRows.h"
#include "foundation/converters/RemoteNumber.h"
#include "foundation/data/EnemyPackSheetRecords.h"

namespace EnemyPackConverter {
namespace {

using engine::Json;
using EntityType = WorldTypes::EntityType;

constexpr const char* kKey = "EnemyPackCSVString";

// The cell must not be empty, since front() is read unchecked; CellValue deals with empty cells
// first. A byte of 0x80 or more counts as a letter, so a word that begins with a non-ASCII UTF-8
// character is taken as text. The unsigned char keeps such a byte from reaching isalpha as a
// negative number.
bool StartsWithLetter(std::string_view cell) {
    const unsigned char first = static_cast<unsigned char>(cell.front());
    return std::isalpha(first) != 0 || first >= 0x80;
}

// Tries the readings in a fixed order: suffixed number, empty, word, whole number, decimal.
// Nothing comes back when none fits, which ForEachLineOfValues turns into the failure of the
// sheet.
std::optional<Json> CellValue(std::string_view rawCell) {
    const std::string_view cell = CsvText::Trim(rawCell);
    if (const std::optional<double> suffixed = RemoteNumber::ReadSuffixed(cell)) {
        return Json(*suffixed);
    }
    // The word, not a JSON false, is stored: LenientJson reads it as 0 in a numeric field and as
    // false in a flag, while a text field receives the five letters "false".
    if (cell.empty()) {
        return Json("false");
    }
    if (StartsWithLetter(cell)) {
        return Json(std::string(cell));
    }
    // Whole numbers go before decimals so that an id cell such as 12 stays an integer and becomes
    // the text "12" in a text field, which GetPackID then builds into a name.
    int whole = 0;
    if (RemoteNumber::ReadWholeNumber(cell, whole)) {
        return Json(whole);
    }
    double number = 0.0;
    if (RemoteNumber::ReadDecimal(cell, number)) {
        return Json(number);
    }
    return std::nullopt;
}

std::vector<std::string> ColumnKeys(std::string_view header) {
    std::vector<std::string> keys;
    for (const std::string_view cell : CsvText::SplitCells(header)) {
        keys.push_back(CsvText::RemoveSpaces(CsvText::Trim(cell)));
    }
    // Whatever the sheet titles its first column, it fills the field Room. This relies on
    // SplitCells giving at least one cell.
    keys.front() = "Room";
    return keys;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Compares each key with the ones before it. It runs once per sheet, and its answer decides for
// all records whether SetMember may append.
bool AllDistinct(const std::vector<std::string>& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (keys[i] == keys[j]) {
                return false;
            }
        }
    }
    return true;
}

// With distinct column keys a member is appended without the search for an earlier member of
// its key that assigning by key makes (fifty columns, a search per cell).
void SetMember(Json& record, const std::string& key, Json value, bool distinctKeys) {
    // Appending does not look for an equal key, so with a repeated column it would leave two
    // members of one name. Assigning by key instead overwrites, and the last column of that name
    // wins.
    if (distinctKeys) {
        record.get_ref<Json::object_t&>().emplace_back(key, std::move(value));
    } else {
        record[key] = std::move(value);
    }
}

SheetCurrencyAmounts DropOf(const EnemyPackDataConverter& r) {
    SheetCurrencyAmounts drop;
    drop.acorn = r.Acorn;
    drop.acornParts = r.AcornParts;
    drop.diamond = r.Diamond;
    drop.diamondParts = r.DiamondParts;
    drop.yellowCheese = r.YellowCheese;
    drop.yellowCheeseParts = r.YellowCheeseParts;
    drop.whiteCheese = r.WhiteCheese;
    drop.whiteCheeseParts = r.WhiteCheeseParts;
    drop.blueCheese = r.BlueCheese;
    drop.blueCheeseParts = r.BlueCheeseParts;
    drop.orangeCheese = r.OrangeCheese;
    drop.orangeCheeseParts = r.OrangeCheeseParts;
    return drop;
}

// The enum texts go through GetEnumType, which logs an unmatched text and gives the value 0, so a
// misspelt name does not drop the row. The enemy kind has its own matcher because its name is
// composed from two columns, the type and the tier.
EnemyBehaviourData BehaviourOf(const EnemyPackDataConverter& r) {
    EnemyBehaviourData b;
    b.AppearanceType = GetEnumType<EnemyAppearanceTypes::AppearanceType>(r.VisualType);
    b.BehaviourType = GetEnemyType(r.EditorEnemyType, r.Tier);
    b.BehaviourBrainType = GetEnumType<BehaviourBrainTypes::BehaviourBrainType>(r.BehaviourBrain);
    b.Health = r.Health;
    b.SpawnRange = r.SpawnRange;
    b.WanderRange = r.WanderRange;
    b.TurnSpeed = r.TurnSpeed;
    b.IdleSpeed = r.IdleSpeed;
    b.ChasePlayerSpeed = r.ChaseSpeed;
    b.RetreatSpeed = r.RetreatSpeed;
    b.AttackDamage = r.AttackDmg;
    b.AttackRange = r.AttackRange;
    b.SameDirectionProb = r.SameDirectionProb;
    b.SmallTurnProb = r.SmallTurnProb;
    b.MediumTurnProb = r.MediumTurnProb;
    b.LargeTurnProb = r.LargeTurnProb;
    b.FullTurnProb = r.FullTurnProb;
    b.ReverseProb = r.ReverseProb;
    b.OppositePlayerProb = r.OppositePlayerProb;
    b.FirstRetreatType = GetEnumType<RetreatDirectionTypes::RetreatDirectionType>(r.FirstRetreat);
    b.RetreatDurMin = r.RetreatDurMin;
    b.RetreatDurMax = r.RetreatDurMax;
    b.PauseProb = r.PauseProb;
    b.PauseDurMin = r.PauseDurMin;
    b.PauseDurMax = r.PauseDurMax;
    b.RetreatRestriction = GetEnumType<RetreatRestrictionTypes::RetreatRestrictionType>(r.RetreatRestriction);
    return b;
}

// The sheet counts spawn points from 1.
RoomSpawnPointTypes::RoomSpawnPointType SpawnPointOf(int sheetNumber) {
    // Sheet number 1 gives enum value 0. A sheet number of 0 gives -1, which PackOf lets through
    // for the destination and marks with UseDestinationPoint.
    return static_cast<RoomSpawnPointTypes::RoomSpawnPointType>(sheetNumber - 1);
}

// Expects a record that has passed the checks in TableOf, so that GetPackID names a real pack.
// CurrencyDropData is left as constructed here; TableOf fills it afterwards.
EnemyPackData PackOf(const EnemyPackDataConverter& r) {
    EnemyPackData pack;
    pack.RoomType = static_cast<RoomTypes::RoomType>(r.Room);
    pack.Spawnpoint = SpawnPointOf(r.SpawnPoint);
    pack.DestinationPoint = SpawnPointOf(r.DestPoint);
    // A destination of 0, which is also what an empty cell reads as, means the pack has none.
    // DestinationPoint then holds the value -1, so this flag has to be looked at before that field
    // is used.
    pack.UseDestinationPoint = r.DestPoint != 0;
    pack.PackId = GetPackID(r.Room, r.ID);
    pack.EnemyNameTextID = r.EnemyName;
    pack.NumberOfEnemies = r.NumOfEnemy;
    pack.SpawnRate = r.SpawnRate;
    pack.ExperienceProvided = r.Exp;
    pack.EnemyBehaviourData = BehaviourOf(r);
    return pack;
}

// Logs why a row was refused and, when the live table has the pack, copies its live row into the
// new table. Without a live table or a live row nothing is inserted, and the log line leaves out
// the words about the current row.
void KeepLiveRow(HoplinGameDataAsset::EnemyPackTable& table, HoplinGameDataAsset::EnemyPackDataIDType id,
                 const HoplinGameDataAsset::EnemyPackTable* liveTable, const std::string& problem) {
    const EnemyPackData* live = liveTable != nullptr ? liveTable->Find(id) : nullptr;
    Debug::LogError(std::string(kKey) + ": the row of pack " + std::string(engine::EnumName(id)) +
                    " is skipped: " + problem + (live != nullptr ? "; the pack keeps its current row" : ""));
    if (live != nullptr) {
        // Assigning follows the rule that a later row wins: the live row also takes the place of
        // an earlier row of the same pack in this sheet.
        table.insert_or_assign(id, *live);
    }
}

// Archived packs and packs of no known id are left out; a later pack replaces an earlier one.
HoplinGameDataAsset::EnemyPackTable TableOf(const std::vector<EnemyPackDataConverter>& records,
                                            const HoplinGameDataAsset::EnemyPackTable* liveTable) {
    HoplinGameDataAsset::EnemyPackTable table;
    for (const EnemyPackDataConverter& record : records) {
        // Archived rows and unknown ids are passed over before the bounds check, so their values
        // are not checked or logged. An archived row does not remove an earlier row of the same
        // pack.
        if (record.Archived) {
            continue;
        }
        const HoplinGameDataAsset::EnemyPackDataIDType id = GetPackID(record.Room, record.ID);
        if (id == HoplinGameDataAsset::EnemyPackDataIDType::ERROR) {
            continue;
        }
        // The check comes before PackOf, so no pack is built from values outside the ranges, and
        // the refused row affects only its own pack.
        if (const std::optional<std::string> problem = EnemyPackRowOutOfBounds(record)) {
            KeepLiveRow(table, id, liveTable, *problem);
            continue;
        }
        EnemyPackData pack = PackOf(record);
        pack.CurrencyDropData = BuildCostList(DropOf(record));
        table.insert_or_assign(pack.PackId, std::move(pack));
    }
    return table;
}

// The header's column keys; nothing (with a warning) when the sheet has no data line.
std::optional<std::vector<std::string>> SheetKeys(const std::vector<std::string_view>& lines) {
    // Two lines are the least that hold a header and one data line. Callers also rely on this when
    // they reserve lines.size() - 1 entries.
    if (lines.size() < 2) {
        Debug::LogWarning("CSV is missing headers or data lines.");
        return std::nullopt;
    }
    return ColumnKeys(lines[0]);
}

// Each data line's cells as values in column order: the first as the text it is, the others as
// CellValue reads them. A line of another number of cells is skipped with a warning; the first
// cell that is neither a number nor a word fails the sheet.
template <class OnLine>
std::optional<TableReadError> ForEachLineOfValues(const std::vector<std::string_view>& lines,
                                                  const std::vector<std::string>& keys, OnLine onLine) {
    // One vector serves all lines and is cleared before each, so onLine may move values out or
    // change them, but must not keep references to them.
    std::vector<Json> values;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> cells = CsvText::SplitCells(lines[i]);
        const int line = static_cast<int>(i + 1);
        if (cells.size() != keys.size()) {
            Debug::LogWarning("Line " + std::to_string(line) + " skipped due to mismatched column count.");
            continue;
        }
        values.clear();
        // The first cell skips CellValue, so a room number arrives as quoted text such as "3", and
        // LenientJson turns it into a number when the record is read.
        values.emplace_back(std::string(cells[0]));
        for (std::size_t c = 1; c < cells.size(); ++c) {
            std::optional<Json> value = CellValue(cells[c]);
            if (!value) {
                // Lines before this one have already gone to onLine. Both callers therefore return
                // the error and drop what they had gathered.
                return TableReadError{kKey, line,
                                      "column " + keys[c] + " holds neither a number nor a word: '" +
                                          std::string(cells[c]) + "'"};
            }
            values.push_back(std::move(*value));
        }
        onLine(values);
    }
    return std::nullopt;
}

// For each field of a record, in declaration order, the last column of its name (the one a
// JSON object keyed by column keeps), or -1.
std::vector<int> ColumnOfEachField(const std::vector<std::string>& keys) {
    // The probe is walked only for its field names; its values are not used. The search does not
    // stop at the first hit: with the columns Room, ID, ID the field ID gets column 2, as the
    // overwriting in SetMember would have it.
    std::vector<int> columns;
    EnemyPackDataConverter probe;
    engine::ForEachField(probe, [&](const char* name, auto& /*field*/) {
        int column = -1;
        for (std::size_t c = 0; c < keys.size(); ++c) {
            if (keys[c] == name) {
                column = static_cast<int>(c);
            }
        }
        columns.push_back(column);
    });
    return columns;
}

// What writing a cell's value into JSON text and reading it back makes of it: a number that is
// not finite is written as null, bytes that are not UTF-8 are replaced.
void AsReadBack(Json& value) {
    if (value.is_number_float() && !std::isfinite(value.get<double>())) {
        value = nullptr;
    } else if (value.is_string() && !IsAscii(value.get_ref<const std::string&>())) {
        if (std::optional<Json> readBack = engine::ParseJsonText(engine::DumpCompactJson(value), nullptr)) {
            value = std::move(*readBack);
        }
    }
}

}  // namespace

Converted<std::string> EnemyPackCsvToJson(std::string_view csv) {
    const std::vector<std::string_view> lines = CsvText::SplitLinesAtAnyBreak(csv);
    const std::optional<std::vector<std::string>> keys = SheetKeys(lines);
    if (!keys) {
        // An empty object has no EnemyPackDataArray, so reading it later gives no records and an
        // empty table instead of an error.
        return std::string("{}");
    }
    const bool distinctKeys = AllDistinct(*keys);
    Json records = Json::array();
    records.get_ref<Json::array_t&>().reserve(lines.size() - 1);
    const std::optional<TableReadError> error =
        ForEachLineOfValues(lines, *keys, [&](std::vector<Json>& values) {
            Json record = Json::object();
            record.get_ref<Json::object_t&>().reserve(keys->size());
            for (std::size_t c = 0; c < values.size(); ++c) {
                SetMember(record, (*keys)[c], std::move(values[c]), distinctKeys);
            }
            records.push_back(std::move(record));
        });
    if (error) {
        return *error;
    }
    Json root = Json::object();
    root["EnemyPackDataArray"] = std::move(records);
    return engine::DumpPrettyJson(root);
}

Converted<EnemyPackSheetRows> EnemyPackCsvToRows(std::string_view csv) {
    const std::vector<std::string_view> lines = CsvText::SplitLinesAtAnyBreak(csv);
    const std::optional<std::vector<std::string>> keys = SheetKeys(lines);
    EnemyPackSheetRows rows;
    if (!keys) {
        return rows;
    }
    const std::vector<int> columns = ColumnOfEachField(*keys);
    rows.records.reserve(lines.size() - 1);
    // The path scopes name the array, the record's index and the field, as LenientJson does when
    // it reads the JSON, so a reading problem is reported at the same place on both routes.
    const engine::ReadPathScope array(rows.context, "EnemyPackDataArray");
    const std::optional<TableReadError> error =
        ForEachLineOfValues(lines, *keys, [&](std::vector<Json>& values) {
            // The size is taken before the record is added, so it is the index of the new record.
            // Skipped lines do not count, just as they leave no element in the JSON array.
            const engine::ReadPathScope index(rows.context, rows.records.size());
            EnemyPackDataConverter& record = rows.records.emplace_back();
            std::size_t field = 0;
            engine::ForEachField(record, [&](const char* name, auto& member) {
                // The counter must advance for every field, also one without a column, because
                // columns is matched to the fields by position alone.
                const int column = columns[field++];
                if (column >= 0) {
                    Json& value = values[static_cast<std::size_t>(column)];
                    AsReadBack(value);
                    const engine::ReadPathScope scope(rows.context, name);
                    LenientJson::Read(value, member, rows.context);
                }
            });
        });
    if (error) {
        return *error;
    }
    return rows;
}

Converted<HoplinGameDataAsset::EnemyPackTable> EnemyPackDataLoadJsonFromString(
    std::string_view json, const HoplinGameDataAsset::EnemyPackTable* liveTable) {
    std::string error;
    const std::optional<Json> parsed = engine::ParseJsonText(json, &error);
    if (!parsed) {
        return TableReadError{kKey, 0, "intermediate JSON does not read: " + error};
    }
    EnemyPackDataArrayConverter array;
    engine::ReadContext context;
    LenientJson::Read(*parsed, array, context);
    // Fields that did not fit are only reported. They keep their constructed values, and the row
    // still goes on to the bounds check in TableOf.
    ReportLenientReadProblems(kKey, context);
    return TableOf(array.EnemyPackDataArray, liveTable);
}

Converted<HoplinGameDataAsset::EnemyPackTable> EnemyPackTableFromRows(
    const EnemyPackSheetRows& rows, const HoplinGameDataAsset::EnemyPackTable* liveTable) {
    ReportLenientReadProblems(kKey, rows.context);
    return TableOf(rows.records, liveTable);
}

HoplinGameDataAsset::EnemyPackDataIDType GetPackID(int room, std::string_view id) {
    HoplinGameDataAsset::EnemyPackDataIDType pack = HoplinGameDataAsset::EnemyPackDataIDType::ERROR;
    // Room 3 with id "12" looks up "R3ID12". The result starts as ERROR and stays so when the
    // lookup finds no such name.
    engine::EnumFromName("R" + std::to_string(room) + "ID" + std::string(id), pack);
    return pack;
}

EntityType GetEnemyType(std::string_view enemyType, int tier) {
    const std::string composed = std::string(enemyType) + "T" + std::to_string(tier);
    EntityType type = EntityType::TinkerRobotT0;
    if (engine::EnumFromName(composed, type)) {
        return type;
    }
    // The entity kinds are declared in ascending order of their values.
    for (const auto& entry : engine::EnumEntries<EntityType>()) {
        // The tier plays no part from here on: it is dropped once the composed name has failed.
        // All names are tried as prefixes before any is searched inside, so a prefix match wins
        // even over a lower-valued kind that merely contains the text.
        if (CsvText::StartsWithIgnoreCase(entry.name, enemyType)) {
            return entry.value;
        }
    }
    for (const auto& entry : engine::EnumEntries<EntityType>()) {
        if (CsvText::ContainsIgnoreCase(entry.name, enemyType)) {
            return entry.value;
        }
    }
    Debug::Log("Invalid WorldController.EntityType: '" + composed + "' (from Enemy Type String: " +
               std::string(enemyType) + ", Tier: " + std::to_string(tier) + ")");
    return EntityType::TinkerRobotT0;
}

}  // namespace EnemyPackConverter
