#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "foundation/data/RemoteSheetTexts.h"

class AssetController;

// The game's built-in data in content/data. Tables that the remote configuration can replace
// are kept in the remote layouts (CSV sheets and JSON arrays) and read through the same
// converters; the other assets are JSON files of their fields, named after the asset.
namespace BuiltInContent {

std::filesystem::path Folder();

// The remote-layout texts of content/data; a missing file is an empty text (and logged).
RemoteSheetTexts ReadSheets();

// Fills the registry's assets, applies the sheets through LoadAsset and the per-language sheets
// ("Language_EN.csv" ...) through LoadLanguageAsset, then checks the content and logs what is
// missing. False when a file could not be read into its table.
bool LoadInto(AssetController& assets);

}  // namespace BuiltInContent
