#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/Json.h"
#include "engine/reflect/ReadContext.h"

namespace engine {

// No file this game reads nests anywhere near this deep.
inline constexpr int kMaxJsonNestingDepth = 256;

// Four spaces per level, one member or element per line. Invalid UTF-8 in strings is replaced by
// U+FFFD instead of failing the whole text (as in the two forms below).
std::string DumpPrettyJson(const Json& json);
// One line, no spaces.
std::string DumpCompactJson(const Json& json);
// An object's members one per line, each value on its line in compact form: readable for flat
// files, and never larger than a constant times the text it was read from, however deeply the
// values nest (indenting every level grows with the square of the depth).
std::string DumpMembersPerLine(const Json& json);

// Nothing when the text is not JSON or nests deeper than kMaxJsonNestingDepth (logged as an
// error); `error`, when given, then receives the reason.
std::optional<Json> ParseJsonText(std::string_view text, std::string* error);

// Read errors of a call made without a context are logged as warnings, one message each.
void ReportUncollectedErrors(const ReadContext& context);

}  // namespace engine
