/*
 * Loads the content folder into a registry in a fixed order: the JSON assets, the sheets through
 * LoadAsset, then the per-language sheets, with a content check at the end. Later stages overwrite
 * parts of what earlier ones set, so the order matters. A failure is logged and lowers the result,
 * but the remaining stages still run.
 */
#include "foundation/assets/BuiltInContent.h"

#include "devtools/logging/Debug.h"
#include "engine/reflect/JsonSerialize.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "foundation/assets/AssetController.h"
#include "foundation/assets/ContentValidation.h"

namespace BuiltInContent {
namespace {

std::string ReadContentText(const char* fileName) {
    std::string text;
    if (!engine::ReadTextFile(Folder() / fileName, text)) {
        Debug::LogWarning(std::string("content/data/") + fileName + " is missing; its table starts empty");
    }
    return text;
}

template <class Asset>
bool ReadAssetFile(const char* fileName, Asset& asset) {
    const std::string text = ReadContentText(fileName);
    // Covers both a missing file, already logged by ReadContentText, and one that exists but is
    // empty.
    if (text.empty()) {
        return false;
    }
    std::string error;
    engine::ReadContext context;
    if (!engine::FromJsonText(text, asset, &error, &context)) {
        Debug::LogError(std::string("content/data/") + fileName + " is not JSON: " + error);
        return false;
    }
    // Problems noted while reading are only warnings and the asset still counts as read; text that
    // does not parse is what fails.
    for (const std::string& problem : context.errors) {
        Debug::LogWarning(std::string("content/data/") + fileName + ": " + problem);
    }
    return true;
}

bool ReadAssets(AssetController& assets) {
    bool read = true;
    // Joined with &= and not &&, so the later files are still read after one has failed.
    read &= ReadAssetFile("HoplinGameDataAsset.json", assets.HoplinGameDataAsset);
    read &= ReadAssetFile("SpriteAsset.json", assets.SpriteAsset);
    read &= ReadAssetFile("ColorAsset.json", assets.ColorAsset);
    read &= ReadAssetFile("EntityBrainAsset.json", assets.EntityBrainAsset);
    read &= ReadAssetFile("ZapperBeamAsset.json", assets.ZapperBeamAsset);
    read &= ReadAssetFile("UpgradeItemAsset.json", assets.UpgradeItemAsset);
    read &= ReadAssetFile("GameEventAsset.json", assets.GameEventAsset);
    read &= ReadAssetFile("RoomDesignatedStatsAsset.json", assets.RoomDesignatedStatAsset);
    read &= ReadAssetFile("GameCurrencyAsset.json", assets.GameCurrencyAsset);
    read &= ReadAssetFile("GameDropItemsAsset.json", assets.GameDropItemsAsset);
    read &= ReadAssetFile("AdPopUpRewardAsset.json", assets.AdPopUpRewardAsset);
    read &= ReadAssetFile("BuffAsset.json", assets.BuffAsset);
    return read;
}

void ReadLanguageSheets(AssetController& assets) {
    for (const auto& entry : engine::EnumEntries<UIOptionsTypes::LanguageType>()) {
        const std::string fileName = "Language_" + std::string(entry.name) + ".csv";
        std::string text;
        // Reads directly instead of through ReadContentText, so a language without a sheet is
        // passed over without a warning.
        if (engine::ReadTextFile(Folder() / fileName, text)) {
            assets.LoadLanguageAsset(entry.value, text);
        }
    }
}

}  // namespace

std::filesystem::path Folder() {
    return engine::ContentFolder::Path() / "data";
}

RemoteSheetTexts ReadSheets() {
    return RemoteSheetTexts::ReadEach(
        [](const RemoteSheetTexts::Source& source) { return ReadContentText(source.builtInFile); });
}

bool LoadInto(AssetController& assets) {
    // Has to precede LoadAsset, which replaces tables such as the enemy packs but leaves others,
    // such as the player stats, as the JSON set them.
    bool loaded = ReadAssets(assets);
    const Converted<RemoteDataTexts> texts = ConvertForLoadAsset(ReadSheets());
    if (!texts) {
        Debug::LogError("Built-in table does not read: " + texts.Error().Describe());
        loaded = false;
    } else {
        loaded &= assets.LoadAsset(texts.Value());
    }
    // Follows LoadAsset because that replaces the whole text dictionary; the other way round these
    // texts would be lost. It also runs when the sheets failed.
    ReadLanguageSheets(assets);
    assets.ColorAsset.RegisterPresets();
    // Runs last to see the finished tables. Its findings are only logged and do not change the
    // result.
    ContentValidation::LogMissingContent(assets);
    return loaded;
}

}  // namespace BuiltInContent
