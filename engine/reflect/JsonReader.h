#pragma once

#include <string_view>

#include "engine/reflect/Json.h"

namespace engine {

// Parses JSON text into exactly the value Json::parse(text, nullptr, false) gives (the same
// member order, the later of two equal keys in the place of the first, the same number kinds),
// discarded when the text is not JSON. Content files are megabytes of it read at every start,
// and the general parser walks them a character at a time; this one scans runs of plain
// characters at once and hands anything unusual (a byte order mark, numbers out of range,
// very deep nesting, invalid text) to the general parser, so every answer stays its answer.
Json ParseJsonOrDiscarded(std::string_view text);

// Deeper texts go to the general parser, which does not recurse.
inline constexpr int kMaxQuickJsonDepth = 512;

// The fast reading alone: false when the text is not JSON, is one of the unusual forms above or
// nests deeper than `maxDepth` (brackets open at once), `out` then being unspecified.
bool TryParseJsonQuickly(std::string_view text, Json& out, int maxDepth = kMaxQuickJsonDepth);

}  // namespace engine
