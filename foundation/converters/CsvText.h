#pragma once

#include <string>
#include <string_view>
#include <vector>

// The shared conventions of the remote comma-separated tables: lines without the empty ones,
// cells split at every comma (there is no quoting), and the trimming rules the readers use.
namespace CsvText {

// Splits at "\r\n" and "\n"; empty lines are dropped. A lone "\r" stays inside its line.
std::vector<std::string_view> SplitLines(std::string_view text);

// Splits at every "\r" and every "\n"; empty lines are dropped. The player-upgrade and
// enemy-pack sheets are read this way.
std::vector<std::string_view> SplitLinesAtAnyBreak(std::string_view text);

// Every comma starts a new cell, so "a,,b," gives four cells and "" gives one empty cell.
std::vector<std::string_view> SplitCells(std::string_view line);

// Splits at the first comma only: the rest of the line, commas included, is the second part.
// False when the line has no comma.
bool SplitAtFirstComma(std::string_view line, std::string_view& first, std::string_view& rest);

bool IsWhiteSpace(char c);
bool IsBlank(std::string_view text);
std::string_view Trim(std::string_view text);
// Every space character removed (tabs and line breaks are kept).
std::string RemoveSpaces(std::string_view text);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

}  // namespace CsvText
