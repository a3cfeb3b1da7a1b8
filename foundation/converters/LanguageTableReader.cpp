/*
 * Reads localised texts from CSV into a table keyed by text id, each entry mapping languages to
 * strings. ReadTextTable builds a new table from a sheet with many languages, while
 * MergeLanguageTexts adds one language to a table the caller owns. Both take ids through TextId
 * and skip lines without one.
 */
#include "foundation/converters/LanguageTableReader.h"

#include <optional>
#include <vector>

#include "foundation/converters/CsvText.h"
#include "foundation/converters/RemoteNumber.h"

namespace LanguageTableReader {
namespace {

// Counted from 0, so this is the fourth column; a language name above an earlier column is
// ignored.
constexpr std::size_t kFirstLanguageColumn = 3;

std::optional<int> TextId(std::string_view cell) {
    int id = 0;
    if (CsvText::IsBlank(cell) || !RemoteNumber::ReadWholeNumber(cell, id)) {
        return std::nullopt;
    }
    return id;
}

// Keeps one entry per column, empty where the title names no language, so that indexes here match
// the cell indexes of later lines.
std::vector<std::optional<UIOptionsTypes::LanguageType>> LanguageColumns(std::string_view titleLine) {
    std::vector<std::optional<UIOptionsTypes::LanguageType>> columns;
    for (const std::string_view title : CsvText::SplitCells(titleLine)) {
        UIOptionsTypes::LanguageType language{};
        columns.push_back(engine::EnumFromName(title, language) ? std::optional(language) : std::nullopt);
    }
    return columns;
}

}  // namespace

LanguageTable ReadTextTable(std::string_view csv) {
    LanguageTable table;
    const std::vector<std::string_view> lines = CsvText::SplitLines(csv);
    if (lines.size() <= 1) {
        return table;
    }
    const auto columns = LanguageColumns(lines[0]);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> cells = CsvText::SplitCells(lines[i]);
        const std::optional<int> id = TextId(cells[0]);
        if (!id) {
            continue;
        }
        LanguageData entry;
        // A line shorter than the header just lacks its last languages, and cells beyond the
        // header are ignored.
        for (std::size_t c = kFirstLanguageColumn; c < columns.size() && c < cells.size(); ++c) {
            if (columns[c]) {
                entry.LanguageStringData[*columns[c]] = std::string(cells[c]);
            }
        }
        // A repeated id replaces the whole earlier entry, with all its languages.
        table.insert_or_assign(*id, std::move(entry));
    }
    return table;
}

void MergeLanguageTexts(LanguageTable& table, UIOptionsTypes::LanguageType language, std::string_view csv) {
    const std::vector<std::string_view> lines = CsvText::SplitLines(csv);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string_view idCell;
        std::string_view text;
        if (!CsvText::SplitAtFirstComma(lines[i], idCell, text)) {
            continue;
        }
        const std::optional<int> id = TextId(idCell);
        if (!id) {
            continue;
        }
        // Only this language is set; other texts of the id stay, and a new id gets an entry.
        table[*id].LanguageStringData[language] = std::string(text);
    }
}

}  // namespace LanguageTableReader
