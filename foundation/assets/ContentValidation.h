#pragma once

#include <string>
#include <vector>

class AssetController;

// Checks at start-up that the data the code relies on is there: upgrade tables from Level0
// without gaps, player stats for every level, texts (in English, and how many each other
// language lacks) for every text id the game shows, currency rows, sprite lists, buff rows,
// colour presets, upgrade display rows, beam looks and behaviour brains. Nothing is changed;
// every gap is one message.
namespace ContentValidation {

// The text ids the code itself shows (titles, hints, headings, units).
const std::vector<int>& TextIdsUsedByCode();

std::vector<std::string> FindMissingContent(const AssetController& assets);

// A check of content that a subsystem above foundation owns (behaviour graphs, say), run with
// the others; it appends one message per gap.
using Check = void (*)(const AssetController& assets, std::vector<std::string>& missing);
void AddCheck(Check check);

// Logs each gap as a warning and a one-line summary.
void LogMissingContent(const AssetController& assets);

}  // namespace ContentValidation
