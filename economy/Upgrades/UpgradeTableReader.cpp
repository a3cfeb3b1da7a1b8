/*
 * Builds the upgrade tables from the intermediate JSON. ReadArray parses the text into typed
 * records, then AddRecord resolves a record's kind and level names to enum values and stores the
 * row, with its price columns gathered by PriceOf and turned into a currency list. The three
 * public functions differ in record type, row shape and messages, and share no state. A text that
 * does not parse ends the call with an error, while a record with an unknown name costs just that
 * record.
 */
#include "economy/Upgrades/UpgradeTableReader.h"

#include <string>

#include "devtools/logging/Debug.h"
#include "economy/Upgrades/data/UpgradeSheetRecords.h"
#include "engine/reflect/JsonText.h"
#include "foundation/converters/CostList.h"
#include "foundation/converters/CsvText.h"
#include "foundation/converters/EnumNameMatcher.h"
#include "foundation/converters/LenientJsonReader.h"
#include "foundation/converters/RemoteJsonRows.h"

namespace UpgradeTableReader {
namespace {

using LevelType = HoplinGameDataAsset::LevelType;

// The messages each family has always written for a name it does not know.
struct Messages {
    // Names the sheet in errors and in reported read problems.
    const char* key;
    const char* invalidKind;
    const char* invalidLevel;
};

constexpr Messages kPlayerMessages{"PlayerUpgradeCSVString",
                                   "Invalid upgrade type: ", "Invalid level type: "};
constexpr Messages kLabMessages{"PrototypeLabCSVString", "Invalid upgrade type: ", "Invalid level type: "};
constexpr Messages kFarmMessages{"FarmCSVString", "Invalid FarmUpgradeType: ", "Invalid LevelType: "};

template <class Array>
Converted<Array> ReadArray(const Messages& messages, std::string_view json) {
    std::string error;
    const std::optional<engine::Json> parsed = engine::ParseJsonText(json, &error);
    if (!parsed) {
        return TableReadError{messages.key, 0, "intermediate JSON does not read: " + error};
    }
    Array array;
    engine::ReadContext context;
    LenientJson::Read(*parsed, array, context);
    ReportLenientReadProblems(messages.key, context);
    return array;
}

// Works for the three record types because they share their price field names. The cast evens out
// the acorn price, which is an int in the player and lab records and a double in the farm's.
template <class Record>
SheetCurrencyAmounts PriceOf(const Record& record) {
    SheetCurrencyAmounts amounts;
    amounts.acorn = static_cast<double>(record.Acorn);
    amounts.diamond = record.Diamond;
    amounts.yellowCheese = record.YellowCheeseCurrency;
    amounts.whiteCheese = record.WhiteCheeseCurrency;
    amounts.blueCheese = record.BlueCheeseCurrency;
    amounts.orangeCheese = record.OrangeCheeseCurrency;
    return amounts;
}

// Files `makeRow(record)` under the record's kind and level, or logs the name that matches
// nothing and skips the record.
template <class Table, class Record, class MakeRow>
void AddRecord(Table& table, const Messages& messages, const std::string& kindName, const Record& record,
               MakeRow makeRow) {
    typename Table::key_type kind{};
    // Spaces are removed before matching, so "Move Speed" finds MoveSpeed; the log shows the name
    // as it was written. The level name below is matched as it stands.
    if (!EnumNameMatching::TryExactOrDeclaredNumber(CsvText::RemoveSpaces(kindName), kind)) {
        Debug::LogError(std::string(messages.invalidKind) + kindName);
        return;
    }
    LevelType level{};
    if (!EnumNameMatching::TryExactOrDeclaredNumber(record.Level, level)) {
        Debug::LogError(std::string(messages.invalidLevel) + record.Level);
        return;
    }
    // Touches the table only after both names have matched, so a record with an unknown level
    // cannot leave an empty entry for its kind.
    table[kind].insert_or_assign(level, makeRow(record));
}

}  // namespace

Converted<PlayerUpgradeTable> PlayerUpgradeJsonToData(std::string_view json) {
    Converted<PlayerUpgradeDataArrayConverter> array =
        ReadArray<PlayerUpgradeDataArrayConverter>(kPlayerMessages, json);
    if (!array) {
        return array.Error();
    }
    PlayerUpgradeTable table;
    for (const PlayerUpgradeDataConverter& record : array.Value().PlayerUpgradeDataArray) {
        AddRecord(table, kPlayerMessages, record.PlayerUpgradeType, record,
                  [](const PlayerUpgradeDataConverter& r) {
                      return PlayerUpgradeData{r.Stat, BuildCostList(PriceOf(r))};
                  });
    }
    return table;
}

Converted<PrototypeLabUpgradeTable> PrototypeLabLoadJsonFromString(std::string_view json) {
    Converted<PrototypeLabUpgradeDataArrayConverter> array =
        ReadArray<PrototypeLabUpgradeDataArrayConverter>(kLabMessages, json);
    if (!array) {
        return array.Error();
    }
    PrototypeLabUpgradeTable table;
    for (const PrototypeLabUpgradeDataConverter& record : array.Value().PrototypeLabUpgradeDataArray) {
        AddRecord(table, kLabMessages, record.PrototypeLabUpgradeType, record,
                  [](const PrototypeLabUpgradeDataConverter& r) {
                      // The values are matched by position, so their order must follow the fields
                      // of PrototypeLabUpgradeData.
                      return PrototypeLabUpgradeData{r.Stat, r.IsPercentage, r.UpgradeTime,
                                                     BuildCostList(PriceOf(r))};
                  });
    }
    return table;
}

Converted<FarmUpgradeTable> FarmLoadJsonFromString(std::string_view json) {
    Converted<FarmDataArrayConverter> array = ReadArray<FarmDataArrayConverter>(kFarmMessages, json);
    if (!array) {
        return array.Error();
    }
    FarmUpgradeTable table;
    for (const FarmDataConverter& record : array.Value().FarmDataArray) {
        AddRecord(table, kFarmMessages, record.FarmUpgradeType, record, [](const FarmDataConverter& r) {
            // The record's Stat is an int and the row's a double; braces do not allow that
            // conversion without the cast.
            return FarmUpgradeData{static_cast<double>(r.Stat), BuildCostList(PriceOf(r))};
        });
    }
    return table;
}

}  // namespace UpgradeTableReader
