#include "economy/Upgrades/UpgradeSheetConverter.h"

#include <functional>
#include <optional>
#include <vector>

#include "devtools/logging/Debug.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/JsonText.h"
#include "foundation/converters/CsvText.h"
#include "foundation/converters/RemoteNumber.h"

namespace UpgradeSheetConverter {
namespace {

using engine::Json;
using Cells = std::vector<std::string_view>;

struct Block {
    std::string name;
    std::size_t firstCell = 0;
    int rowCount = 0;
};

// A non-blank level row with its line number counted from 1 in the sheet, kept for error messages.
struct DataRow {
    int line = 0;
    Cells cells;
};

// Lines and cells are views, not copies, so the CSV text has to outlive the sheet.
struct Sheet {
    std::string key;
    std::vector<std::string_view> lines;
    std::vector<Block> blocks;
    std::vector<DataRow> rows;
};

// Where a sheet keeps what: the width of a block and which of its cells gives the highest level.
struct Layout {
    const char* key;
    const char* arrayName;
    std::size_t blockWidth;
    std::size_t highestLevelCell;
    bool splitAtAnyBreak;
};

constexpr Layout kPlayerLayout{"PlayerUpgradeCSVString", "PlayerUpgradeDataArray", 8, 2, true};
constexpr Layout kLabLayout{"PrototypeLabCSVString", "PrototypeLabUpgradeDataArray", 9, 3, false};
constexpr Layout kFarmLayout{"FarmCSVString", "FarmDataArray", 8, 2, false};

TableReadError SheetError(const Sheet& sheet, int line, std::string message) {
    return TableReadError{sheet.key, line, std::move(message)};
}

std::optional<TableReadError> ReadBlocks(const Layout& layout, Sheet& sheet) {
    const Cells header = CsvText::SplitCells(sheet.lines[0]);
    // With the player layout, blocks start at cells 0, 8, 16 and their highest levels are in cells
    // 2, 10, 18. A header of 17 cells therefore fails at the third block, because cell 18 does not
    // exist.
    for (std::size_t start = 0; start < header.size(); start += layout.blockWidth) {
        const std::size_t levelCell = start + layout.highestLevelCell;
        int highestLevel = 0;
        if (levelCell >= header.size() || !RemoteNumber::ReadWholeNumber(header[levelCell], highestLevel)) {
            const std::string cell = levelCell < header.size() ? std::string(header[levelCell]) : "";
            return SheetError(sheet, 1,
                              "highest level of the block at cell " + std::to_string(start + 1) +
                                  " is not a whole number: '" + cell + "'");
        }
        // Level 0 has a row of its own, so a highest level of 3 means 4 rows.
        sheet.blocks.push_back(Block{std::string(CsvText::Trim(header[start])), start, highestLevel + 1});
    }
    return std::nullopt;
}

void ReadDataRows(Sheet& sheet) {
    for (std::size_t i = 2; i < sheet.lines.size(); ++i) {
        if (!CsvText::IsBlank(sheet.lines[i])) {
            sheet.rows.push_back(DataRow{static_cast<int>(i + 1), CsvText::SplitCells(sheet.lines[i])});
        }
    }
}

// Calls `write` with the block's cells of each of its rows, in sheet order.
using RowWriter = std::function<std::optional<TableReadError>(const Block&, const DataRow&, Json&)>;

// Writes all levels of the first block, then those of the next, so the records of one upgrade type
// stay together.
Converted<std::string> WriteRecords(const Layout& layout, const Sheet& sheet, const RowWriter& write) {
    Json records = Json::array();
    for (const Block& block : sheet.blocks) {
        // Rows are matched to a block by position, not by their level cell. When the sheet has
        // fewer rows than the block asks for, the block ends at the last row without an error.
        for (int r = 0; r < block.rowCount && r < static_cast<int>(sheet.rows.size()); ++r) {
            const DataRow& row = sheet.rows[static_cast<std::size_t>(r)];
            // BlockCell indexes without a check, so the full width is tested here before `write`
            // runs. A player block starting at cell 8 needs 16 cells. A short row is accepted when
            // the blocks that reach past its end have no level on it.
            if (row.cells.size() < block.firstCell + layout.blockWidth) {
                return SheetError(sheet, row.line,
                                  "the row has " + std::to_string(row.cells.size()) + " cells; the block '" +
                                      block.name + "' needs " +
                                      std::to_string(block.firstCell + layout.blockWidth));
            }
            Json record = Json::object();
            if (std::optional<TableReadError> error = write(block, row, record)) {
                return *error;
            }
            records.push_back(std::move(record));
        }
    }
    Json root = Json::object();
    // The array name has to equal the field name in the matching array record of
    // UpgradeSheetRecords.h, or the reader will not find the rows.
    root[layout.arrayName] = std::move(records);
    return engine::DumpPrettyJson(root);
}

std::optional<Sheet> SplitSheet(const Layout& layout, std::string_view csv, const char* tooShortWarning) {
    Sheet sheet;
    sheet.key = layout.key;
    sheet.lines = layout.splitAtAnyBreak ? CsvText::SplitLinesAtAnyBreak(csv) : CsvText::SplitLines(csv);
    if (sheet.lines.size() < 3) {
        if (tooShortWarning != nullptr) {
            Debug::LogWarning(tooShortWarning);
        }
        return std::nullopt;
    }
    return sheet;
}

// `column` counts from the block's first cell and must stay below the layout's block width.
std::string_view BlockCell(const Block& block, const DataRow& row, std::size_t column) {
    return row.cells[block.firstCell + column];
}

// A cell "3" gives "Level3", the spelling the table reader looks up among the level names.
std::string LevelName(const Block& block, const DataRow& row) {
    return "Level" + std::string(BlockCell(block, row, 0));
}

// The six price columns, in the order acorn, diamond, yellow, white, blue, orange cheese.
constexpr const char* kCostKeys[] = {"Acorn",
                                     "Diamond",
                                     "YellowCheeseCurrency",
                                     "WhiteCheeseCurrency",
                                     "BlueCheeseCurrency",
                                     "OrangeCheeseCurrency"};

// Needs six columns from firstCostColumn on: the lab's 3 to 8 and the farm's 2 to 7 just fit their
// widths. Unlike WritePlainCosts, it has no way to report an error.
void WriteParsedCosts(const Block& block, const DataRow& row, std::size_t firstCostColumn, Json& record) {
    for (std::size_t i = 0; i < 6; ++i) {
        record[kCostKeys[i]] = RemoteNumber::ParseValue(BlockCell(block, row, firstCostColumn + i));
    }
}

// The player sheet's prices go into the JSON as they stand, so they must be plain numbers and
// the acorn price a whole one.
std::optional<TableReadError> WritePlainCosts(const Sheet& sheet, const Block& block, const DataRow& row,
                                              Json& record) {
    for (std::size_t i = 0; i < 6; ++i) {
        const std::string_view cell = BlockCell(block, row, 2 + i);
        double value = 0.0;
        int whole = 0;
        const bool isAcorn = i == 0;
        if (isAcorn ? !RemoteNumber::ReadWholeNumber(cell, whole) : !RemoteNumber::ReadDecimal(cell, value)) {
            return SheetError(sheet, row.line,
                              std::string(kCostKeys[i]) + " price of '" + block.name + "' is not a plain " +
                                  (isAcorn ? "whole " : "") + "number: '" + std::string(cell) + "'");
        }
        // Both branches are wrapped in Json because a bare choice between int and double would
        // turn the acorn price into a double.
        record[kCostKeys[i]] = isAcorn ? Json(whole) : Json(value);
    }
    return std::nullopt;
}

// The first column of line 2 titled "Stat" is the one whose "%" marks a percentage level.
std::size_t PercentageColumn(const Sheet& sheet) {
    const Cells titles = CsvText::SplitCells(sheet.lines[1]);
    for (std::size_t i = 0; i < titles.size(); ++i) {
        if (CsvText::Trim(titles[i]) == "Stat") {
            return i;
        }
    }
    return 0;
}

bool IsPercentageCell(const Block& block, const DataRow& row, std::size_t column) {
    const std::size_t index = block.firstCell + column;
    // The column comes from the titles and not from the layout, so WriteRecords' width check does
    // not cover it. In the block at cell 9, column 1 is cell 10; "15% " there counts as a
    // percentage.
    return index < row.cells.size() && CsvText::Trim(row.cells[index]).ends_with('%');
}

}  // namespace

Converted<std::string> PlayerUpgradeCsvToJson(std::string_view csv) {
    std::optional<Sheet> sheet = SplitSheet(kPlayerLayout, csv, "CSV is missing headers or data lines.");
    if (!sheet) {
        return std::string("{}");
    }
    if (std::optional<TableReadError> error = ReadBlocks(kPlayerLayout, *sheet)) {
        return *error;
    }
    ReadDataRows(*sheet);
    return WriteRecords(kPlayerLayout, *sheet, [&](const Block& block, const DataRow& row, Json& record) {
        const std::string_view statCell = BlockCell(block, row, 1);
        const std::optional<double> stat = RemoteNumber::ReadNumberWithSuffix(statCell);
        if (!stat) {
            // The optional is spelled out because a lambda's returns must all have the same type,
            // and WritePlainCosts returns this one.
            return std::optional<TableReadError>(
                SheetError(*sheet, row.line,
                           "stat of '" + block.name + "' is not a number: '" + std::string(statCell) + "'"));
        }
        record["PlayerUpgradeType"] = block.name;
        record["Level"] = LevelName(block, row);
        record["Stat"] = *stat;
        return WritePlainCosts(*sheet, block, row, record);
    });
}

Converted<std::string> ProtoypeLabCsvToJson(std::string_view csv) {
    std::optional<Sheet> sheet = SplitSheet(kLabLayout, csv, "CSV is too short.");
    if (!sheet) {
        return std::string("{}");
    }
    if (std::optional<TableReadError> error = ReadBlocks(kLabLayout, *sheet)) {
        return *error;
    }
    ReadDataRows(*sheet);
    // Looked up once, since the title line serves every block.
    const std::size_t percentageColumn = PercentageColumn(*sheet);
    return WriteRecords(kLabLayout, *sheet, [&](const Block& block, const DataRow& row, Json& record) {
        record["PrototypeLabUpgradeType"] = block.name;
        record["Level"] = LevelName(block, row);
        record["Stat"] = RemoteNumber::ParseValue(BlockCell(block, row, 1));
        record["IsPercentage"] = IsPercentageCell(block, row, percentageColumn);
        record["UpgradeTime"] = RemoteNumber::ParseValue(BlockCell(block, row, 2));
        WriteParsedCosts(block, row, 3, record);
        return std::optional<TableReadError>();
    });
}

Converted<std::string> FarmCsvToJson(std::string_view csv) {
    // The null warning makes a farm sheet that is too short pass without a log line.
    std::optional<Sheet> sheet = SplitSheet(kFarmLayout, csv, nullptr);
    if (!sheet) {
        return std::string("{}");
    }
    if (std::optional<TableReadError> error = ReadBlocks(kFarmLayout, *sheet)) {
        return *error;
    }
    ReadDataRows(*sheet);
    return WriteRecords(kFarmLayout, *sheet, [&](const Block& block, const DataRow& row, Json& record) {
        record["FarmUpgradeType"] = block.name;
        record["Level"] = LevelName(block, row);
        record["Stat"] = RemoteNumber::ParseValue(BlockCell(block, row, 1));
        WriteParsedCosts(block, row, 2, record);
        return std::optional<TableReadError>();
    });
}

}  // namespace UpgradeSheetConverter
