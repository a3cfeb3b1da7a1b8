#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/Json.h"
#include "engine/reflect/ReadContext.h"

namespace engine {

// Four spaces per level, one member or element per line. Invalid UTF-8 in strings is replaced by
// U+FFFD instead of failing the whole text.
std::string DumpPrettyJson(const Json& json);

// Nothing when the text is not JSON; `error`, when given, then receives the parser's message.
std::optional<Json> ParseJsonText(std::string_view text, std::string* error);

// Read errors of a call made without a context are logged as warnings, one message each.
void ReportUncollectedErrors(const ReadContext& context);

}  // namespace engine
