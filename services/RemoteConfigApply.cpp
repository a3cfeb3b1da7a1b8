/*
 * Decides which data tables the game runs on, given the remote values, and records that choice.
 * LoadAndSaveSettingJSONString reads the sheets and passes them to ApplyTables, which converts
 * them before the asset registry changes. On success the path splits on reachability: online
 * stores the new version and checksum, offline checks the stored checksum. On refusal
 * KeepTheTablesInUse reports the version already loaded. Each of these paths ends in
 * FinishLoadingStep, and the registry's version is set only after its tables were replaced.
 */
#include "services/RemoteConfigApply.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "devtools/logging/Debug.h"
#include "engine/util/DeviceInfo.h"
#include "engine/util/Preferences.h"
#include "foundation/assets/AssetController.h"
#include "foundation/converters/RemoteTableLimits.h"
#include "foundation/data/RemoteSheetTexts.h"
#include "foundation/loading/LoadSceneController.h"
#include "foundation/save/SaveGameController.h"

namespace RemoteConfigApply {
namespace {

void ShowDebugText(std::string_view text) {
    // Only the loading scene has a loading screen; a live update during play has none.
    if (LoadSceneController* loading = LoadSceneController::Instance()) {
        loading->SetDebugText(text);
    }
}

void FinishLoadingStep(std::string_view version) {
    // Only the loading scene has a loading screen; a live update during play has none.
    if (LoadSceneController* loading = LoadSceneController::Instance()) {
        loading->UpdateLoadAssetProgress(1.0f);
        loading->UpdateVersion(version);
    }
}

RemoteSheetTexts ReadRemoteSheets(const RemoteValues& remote) {
    return RemoteSheetTexts::ReadEach(
        [&remote](const RemoteSheetTexts::Source& source) { return remote.GetString(source.remoteKey, ""); });
}

// The per-language texts by language, each bounded as a table is; the reason when one is not.
Converted<std::vector<std::pair<UIOptionsTypes::LanguageType, std::string>>> ReadLanguageTexts(
    const RemoteValues& remote) {
    std::vector<std::pair<UIOptionsTypes::LanguageType, std::string>> texts;
    for (const auto& language : engine::EnumEntries<UIOptionsTypes::LanguageType>()) {
        // The key ends in the enumerator's name: one named English would read
        // LanguageCSVString_English. An absent key reads as an empty text.
        const std::string key = "LanguageCSVString_" + std::string(language.name);
        std::string text = remote.GetString(key, "");
        if (std::optional<TableReadError> tooLong = CheckSheetRowCount(key, text)) {
            return *tooLong;
        }
        texts.emplace_back(language.value, std::move(text));
    }
    return texts;
}

// All of the tables or none: the per-language texts are added only to a text table that was
// replaced.
bool ApplyTables(const RemoteValues& remote, const RemoteSheetTexts& sheets) {
    AssetController* assets = AssetController::Instance();
    if (assets == nullptr) {
        Debug::LogError("[Update Game Settings] No asset registry; the remote data is not applied");
        return false;
    }
    // Conversion and the language check both come before LoadAsset, so an error in either leaves
    // the registry untouched.
    const Converted<RemoteDataTexts> texts = ConvertForLoadAsset(sheets);
    if (!texts) {
        Debug::LogError("Remote data not applied, the tables stay as they were: " + texts.Error().Describe());
        return false;
    }
    const auto languages = ReadLanguageTexts(remote);
    if (!languages) {
        Debug::LogError("Remote data not applied, the tables stay as they were: " +
                        languages.Error().Describe());
        return false;
    }
    if (!assets->LoadAsset(texts.Value())) {
        return false;
    }
    for (const auto& [language, text] : languages.Value()) {
        assets->LoadLanguageAsset(language, text);
    }
    return true;
}

// Refused texts change nothing that is kept: not the stored version, not the checksum, not the
// version the tables came from. Nothing of them is in play, so there is nothing to verify either.
void KeepTheTablesInUse() {
    const AssetController* assets = AssetController::Instance();
    // The registry knows what is loaded now: if an earlier call applied version 7 and the data of
    // version 8 is refused, 7 is shown here.
    const std::string inUse =
        assets != nullptr ? assets->DataVersion() : AssetController::kBuiltInDataVersion;
    if (inUse == AssetController::kBuiltInDataVersion) {
        ShowDebugText("Loaded Default Data");
        FinishLoadingStep("default");
    } else {
        ShowDebugText("Use Old Data (" + inUse + ")");
        FinishLoadingStep(inUse);
    }
}

void StoreNewChecksum(const std::string& checksumText) {
    Debug::Log("[Anti-Cheat] Assign New Hash...");
    const std::string hash = AssetController::GetHash(checksumText);
    SaveGameController* save = SaveGameController::Instance();
    if (save != nullptr) {
        // Set before SaveGame, so that the save written below already holds the new hash.
        save->SaveGameData().HashOfGameData = hash;
    }
    Debug::Log("[Anti-Cheat] New Hash: " + hash);
    if (save != nullptr) {
        save->SaveGame(true);
    }
}

bool VerifyChecksum(const std::string& checksumText) {
    Debug::Log("[Anti-Cheat] Start Checking...");
    SaveGameController* save = SaveGameController::Instance();
    const std::string stored = save != nullptr ? save->SaveGameData().HashOfGameData : std::string();
    const std::string computed = AssetController::GetHash(checksumText);
    // An empty stored hash means there is no earlier checksum to compare with, so a first offline
    // run does not count as hacked.
    const bool hacked = computed != stored && !stored.empty();
    Debug::Log("[Anti-Cheat]\nVerify Hash: " + stored + "\nCurrent Hash: " + computed +
               "\nHacked: " + (hacked ? "True" : "False"));
    if (hacked && save != nullptr) {
        save->SetHacked(true);
    }
    return hacked;
}

}  // namespace

RemoteDataApplyResult LoadAndSaveSettingJSONString(const RemoteValues& remote) {
    RemoteDataApplyResult result;
    result.cloudVersion = remote.GetString(kLocalVersionKey, "default");
    result.clientVersion = engine::Preferences::GetString(kLocalVersionKey, "");
    Debug::Log("[Update Game Settings] Cloud Version:[" + result.cloudVersion + "] Client Version:[" +
               result.clientVersion + "]");
    // The word default also stands for an absent remote version. It ends the step here with the
    // result's flags still false, though both version strings are filled in.
    if (result.cloudVersion == "default") {
        ShowDebugText("Loaded Default Data");
        FinishLoadingStep(result.cloudVersion);
        return result;
    }
    const RemoteSheetTexts sheets = ReadRemoteSheets(remote);
    // Reachability is read once and kept, so the branch, the version and the result agree even if
    // the connection changes while the tables convert.
    result.newData = engine::Device::Info().reachability != engine::NetworkReachability::NotReachable;
    try {
        result.remoteTablesApplied = ApplyTables(remote, sheets);
    } catch (const std::exception& failure) {
        // A converter that throws must not hold the loading screen: the tables in use stay.
        Debug::LogError(std::string("Remote data not applied, the tables stay as they were: ") +
                        failure.what());
        result.remoteTablesApplied = false;
    }
    // newData can be true here although nothing was applied, so a caller has to look at
    // remoteTablesApplied as well.
    if (!result.remoteTablesApplied) {
        KeepTheTablesInUse();
        return result;
    }
    if (result.newData) {
        ShowDebugText("Use New Data (" + result.cloudVersion + ")");
        engine::Preferences::SetString(kLocalVersionKey, result.cloudVersion);
        // Both branches hash the same ChecksumText, so the value stored online is what a later
        // offline run over the same sheets must reproduce.
        StoreNewChecksum(sheets.ChecksumText());
    } else {
        ShowDebugText("Use Old Data (" + result.clientVersion + ")");
        engine::Preferences::SetString(kLocalVersionKey, result.clientVersion);
        result.hacked = VerifyChecksum(sheets.ChecksumText());
    }
    // With cloud version 12 and client version 11, an online run records 12 and an offline run 11.
    const std::string& version = result.newData ? result.cloudVersion : result.clientVersion;
    // Instance is not null here: ApplyTables returns false without a registry, and that path has
    // already returned.
    AssetController::Instance()->SetDataVersion(version);
    FinishLoadingStep(version);
    return result;
}

}  // namespace RemoteConfigApply
