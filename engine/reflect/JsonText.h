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

// Calls visit(bracket, offset) for every bracket ([ ] { }) outside strings, in text order, until
// visit returns false. Invalid text is walked as far as it goes.
template <class Visit>
void VisitJsonBrackets(std::string_view text, Visit&& visit) {
    bool inString = false;
    bool escaped = false;
    for (std::size_t offset = 0; offset < text.size(); ++offset) {
        const char c = text[offset];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if ((c == '[' || c == '{' || c == ']' || c == '}') && !visit(c, offset)) {
            return;
        }
    }
}

// Nothing when the text is not JSON or nests deeper than kMaxJsonNestingDepth (logged as an
// error); `error`, when given, then receives the reason.
std::optional<Json> ParseJsonText(std::string_view text, std::string* error);

// Read errors of a call made without a context are logged as warnings, one message each.
void ReportUncollectedErrors(const ReadContext& context);

}  // namespace engine
