#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "foundation/data/TableReadError.h"

// The most rows one remote table may hold. The built-in tables hold a few hundred at most (the
// text table); a text with more rows than this is refused whole, so a damaged or hostile source
// cannot make every start slow.
inline constexpr std::size_t kMaxRemoteTableRows = 2000;

// A comma-separated sheet with more than kMaxRemoteTableRows rows below its header line: every
// line break counts, as the strictest of the sheet readers splits.
std::optional<TableReadError> CheckSheetRowCount(std::string_view key, std::string_view csv);
