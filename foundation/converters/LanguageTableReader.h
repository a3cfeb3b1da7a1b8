#pragma once

#include <string_view>

#include "foundation/data/LanguageData.h"
#include "ui/data/UIOptionsTypes.h"

// The localised text tables. Neither reader fails: a malformed line is skipped.
namespace LanguageTableReader {

// "LanguageCSVString": line 1 titles the columns, and from the fourth column on a title that is a
// language name (EN, ZH_TW, ...) marks that column as the texts of that language. Every later
// line whose first cell is a whole number is one text id. A text holds no comma here: the sheet
// has one column per language.
LanguageTable ReadTextTable(std::string_view csv);

// "LanguageCSVString_" + language: after a header line, lines of "id,text". The text is
// everything after the first comma, so it may hold commas. Adds to or overwrites `table`.
void MergeLanguageTexts(LanguageTable& table, UIOptionsTypes::LanguageType language, std::string_view csv);

}  // namespace LanguageTableReader
