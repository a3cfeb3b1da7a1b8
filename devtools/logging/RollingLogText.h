#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text of a log file that keeps only its newest lines: `entry` (which may hold several
// lines) is appended to `existing` and lines are cut from the front until at most `maxLines`
// remain. Every line, the last included, ends with "\n".
std::string AppendKeepingNewestLines(std::string_view existing, std::string_view entry, std::size_t maxLines);
