/*
 * Counts the lines of a sheet and refuses it when more than kMaxRemoteTableRows remain below the
 * header: 2001 lines pass, 2002 give an error that reports 2001 rows.
 */
#include "foundation/converters/RemoteTableLimits.h"

#include <string>

#include "foundation/converters/CsvText.h"

std::optional<TableReadError> CheckSheetRowCount(std::string_view key, std::string_view csv) {
    constexpr std::size_t kHeaderLines = 1;
    const std::size_t lines = CsvText::SplitLinesAtAnyBreak(csv).size();
    if (lines <= kMaxRemoteTableRows + kHeaderLines) {
        return std::nullopt;
    }
    return TableReadError{std::string(key), 0,
                          "more than " + std::to_string(kMaxRemoteTableRows) + " rows (" +
                              std::to_string(lines - kHeaderLines) + ")"};
}
