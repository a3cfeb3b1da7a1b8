// Applying the remote data: the remote sheets read through the same path as the built-in ones,
// all tables or none, the data checksum, and the loading screen's progress in every case.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/reflect/JsonSerialize.h"
#include "engine/util/DeviceInfo.h"
#include "engine/util/Files.h"
#include "engine/util/LogCapture.h"
#include "engine/util/Preferences.h"
#include "foundation/assets/AssetController.h"
#include "foundation/assets/BuiltInContent.h"
#include "foundation/converters/RemoteTableLimits.h"
#include "foundation/loading/LoadSceneController.h"
#include "foundation/save/SaveGameController.h"
#include "services/RemoteConfigApply.h"
#include "support/WorldFixture.h"

namespace {

using engine::LogType;

// Remote values held in a map, as the remote configuration service would return them.
class MapRemoteValues : public RemoteValues {
public:
    // A key stored with an empty text gives that empty text; the default is returned only for a
    // key that is absent, so a test must erase a key to make it count as missing.
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        const auto found = values.find(std::string(key));
        return found != values.end() ? found->second : std::string(defaultValue);
    }
    std::map<std::string, std::string> values;
};

// The built-in sheets published as remote values.
MapRemoteValues BuiltInAsRemote(const std::string& version) {
    MapRemoteValues remote;
    remote.values["ConfigVersion"] = version;
    const RemoteSheetTexts sheets = BuiltInContent::ReadSheets();
    // Each source pairs a remote key with a pointer to the member holding its text, so a sheet
    // added to Sources() is published here without another change.
    for (const RemoteSheetTexts::Source& source : RemoteSheetTexts::Sources()) {
        remote.values[source.remoteKey] = sheets.*source.text;
    }
    return remote;
}

// Everything LoadAsset may replace, as one comparable text.
std::string ReplaceableTables(const AssetController& assets) {
    const HoplinGameDataAsset& data = assets.HoplinGameDataAsset;
    // A table left out of this object could change without the comparisons against builtIn_
    // noticing it.
    engine::Json tables = engine::Json::object();
    tables["player"] = engine::ToJson(data.PlayerUpgradeDictionary);
    tables["packs"] = engine::ToJson(data.EnemyPackDictionary);
    tables["lab"] = engine::ToJson(data.PrototypeLabUpgradeDictionary);
    tables["farm"] = engine::ToJson(data.FarmUpgradeDictionary);
    tables["texts"] = engine::ToJson(data.LanguageDataDictionary);
    tables["conditions"] = engine::ToJson(assets.AdPopUpRewardAsset.AdRewardConditionList);
    tables["tiers"] = engine::ToJson(assets.AdPopUpRewardAsset.AdEnticementTier);
    tables["buffs"] = engine::ToJson(assets.BuffAsset.BuffDictionary);
    return tables.dump();
}

// Gives each test a save, an asset and a loading controller in a fresh world, with the network
// reachable. RemoteConfigApply is called without being handed any of them, so the tests read its
// effects back through these three pointers, the preferences and the log. The untouched tables are
// kept as text in builtIn_ for comparison.
class RemoteApplyTest : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Device::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        save_ = engine::GameObject::Create("Save")->AddComponent<SaveGameController>();
        assets_ = engine::GameObject::Create("Assets")->AddComponent<AssetController>();
        loading_ = engine::GameObject::Create("Loading")->AddComponent<LoadSceneController>();
        // Has to be read before any remote data is applied, because a successful apply replaces
        // the tables it describes.
        builtIn_ = ReplaceableTables(*assets_);
    }
    void TearDown() override {
        // The faked reachability is set outside the fixture's objects, so it has to be cleared
        // here or it would carry over into the next test.
        engine::Device::ClearFake();
        WorldFixture::TearDown();
    }

    SaveGameController* save_ = nullptr;
    AssetController* assets_ = nullptr;
    LoadSceneController* loading_ = nullptr;
    std::string builtIn_;
};

// An empty value map has no ConfigVersion, and the apply then reports the version "default". That
// path stores neither a version nor a checksum, yet still has to bring the progress to 1, as the
// loading screen would otherwise stay short of its end.
TEST_F(RemoteApplyTest, TheDefaultVersionKeepsTheBuiltInTablesAndCompletesTheProgress) {
    engine::LogCapture log;
    MapRemoteValues remote;
    const RemoteDataApplyResult result = RemoteConfigApply::LoadAndSaveSettingJSONString(remote);
    EXPECT_EQ(result.cloudVersion, "default");
    EXPECT_FALSE(result.remoteTablesApplied);
    EXPECT_EQ(ReplaceableTables(*assets_), builtIn_);
    EXPECT_FLOAT_EQ(loading_->AssetProgress(), 1.0f);
    EXPECT_TRUE(log.Contains(LogType::Log, "Loaded Default Data"));
    // The fallback "absent" tells a key that was never written apart from one holding some
    // version, even "default".
    EXPECT_EQ(engine::Preferences::GetString("ConfigVersion", "absent"), "absent");
    EXPECT_TRUE(save_->SaveGameData().HashOfGameData.empty());
}

TEST_F(RemoteApplyTest, RemoteSheetsEqualToTheBuiltInOnesGiveTheSameTablesAndANewChecksum) {
    const MapRemoteValues remote = BuiltInAsRemote("7");
    const RemoteDataApplyResult result = RemoteConfigApply::LoadAndSaveSettingJSONString(remote);
    EXPECT_TRUE(result.remoteTablesApplied);
    EXPECT_TRUE(result.newData);
    EXPECT_EQ(ReplaceableTables(*assets_), builtIn_);
    EXPECT_EQ(engine::Preferences::GetString("ConfigVersion"), "7");
    // The expected hash comes from the built-in sheets and not from the remote map, so it also
    // shows that every counted text was read back under its own key and joined in the same order.
    const std::string expected = AssetController::GetHash(BuiltInContent::ReadSheets().ChecksumText());
    EXPECT_EQ(save_->SaveGameData().HashOfGameData, expected);
    std::string file;
    // Reading the file rather than the controller shows that the apply itself wrote the save.
    // Without a file the search for the hash below would mean nothing, so the test stops here.
    ASSERT_TRUE(engine::ReadTextFile(SaveGameController::SaveFilePath(), file)) << "the save is forced";
    EXPECT_NE(file.find(expected), std::string::npos);
    EXPECT_FLOAT_EQ(loading_->AssetProgress(), 1.0f);
}

TEST_F(RemoteApplyTest, ABadRemoteTextLeavesEveryBuiltInTableInUse) {
    // One broken text: the key it is published under, its content, and the part of the error log
    // that must name it.
    struct Case {
        const char* key;
        std::string text;
        const char* named;
    };
    // Both texts end up one row over the limit. The sheet has a header, the rows 1 to 2000 and a
    // last row 0, which makes 2001 data rows; the list starts with one object and gains 2000 more.
    // The expected messages spell out 2000 and 2001, so they have to change together with
    // kMaxRemoteTableRows.
    std::string tooManyLines = "id,text\n";
    std::string tooManyRows = "[{}";
    for (std::size_t line = 0; line < kMaxRemoteTableRows; ++line) {
        tooManyLines += std::to_string(line + 1) + ",t\n";
        tooManyRows += ",{}";
    }
    tooManyLines += "0,t\n";
    tooManyRows += "]";
    // The cases cover JSON that is cut off, tables with too many rows, cells that are no numbers,
    // and an object where a list belongs. Line numbers in the messages count from 1 and include
    // the header: the "x" stands in the first line, "much" in the second.
    const Case cases[] = {
        {"BuffDataJSONString", "[{\"ID\": ", "BuffDataJSONString"},
        {"LanguageCSVString", tooManyLines, "LanguageCSVString: more than 2000 rows (2001)"},
        {"LanguageCSVString_FR", tooManyLines, "LanguageCSVString_FR: more than 2000 rows"},
        {"BuffDataJSONString", tooManyRows, "BuffDataJSONString: more than 2000 rows (2001)"},
        {"PlayerUpgradeCSVString", "MoveSpeed,,x,,,,,\nt\n0,1,1,0,0,0,0,0", "PlayerUpgradeCSVString line 1"},
        {"AdEnticementTierMultiplierString", "t\n1,much,2", "AdEnticementTierMultiplierString line 2"},
        {"EquipmentJSONString", "{\"ID\": \"ID1\"}", "EquipmentJSONString"},
    };
    for (const Case& c : cases) {
        MapRemoteValues remote = BuiltInAsRemote("8");
        // Another farm table that would replace the built-in one if anything were applied.
        remote.values["FarmCSVString"] = "AcornPerHour,,0,,,,,\nt\n0,1,0,0,0,0,0,0\n";
        remote.values["LanguageCSVString_FR"] = "id,text\n47,Niveau remplacé";
        // Written last, so that the broken text also wins for LanguageCSVString_FR, which was just
        // given a valid one.
        remote.values[c.key] = c.text;
        // The loading controller is shared by all cases. Without this reset the 1.0 left by the
        // previous case would satisfy the check below even if this apply reported no progress.
        loading_->UpdateLoadAssetProgress(0.0f);
        engine::LogCapture log;
        const RemoteDataApplyResult result = RemoteConfigApply::LoadAndSaveSettingJSONString(remote);
        EXPECT_FALSE(result.remoteTablesApplied) << c.key;
        EXPECT_EQ(ReplaceableTables(*assets_), builtIn_) << c.key;
        EXPECT_TRUE(log.Contains(LogType::Error, c.named)) << c.key;
        EXPECT_FLOAT_EQ(loading_->AssetProgress(), 1.0f) << c.key;
    }
}

// Refused texts must not pass for the client's own: the next start would take the cloud version
// as known and an edited cache as checked.
TEST_F(RemoteApplyTest, RefusedTablesStoreNeitherTheirVersionNorTheirChecksum) {
    // The refusal stores nothing, so the offline pass starts from the same state as the online
    // one: no version and an empty checksum.
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        engine::Device::SetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                               : engine::NetworkReachability::NotReachable);
        MapRemoteValues refused = BuiltInAsRemote("9");
        // Count holds a text instead of a number, which is enough to refuse the whole set although
        // the other sheets are the valid built-in ones.
        refused.values["MissionDataJSONString"] = "[{\"Order\": 1, \"ID\": 1, \"Count\": \"three\"}]";
        const engine::LogCapture firstLog;
        RemoteDataApplyResult result = RemoteConfigApply::LoadAndSaveSettingJSONString(refused);
        EXPECT_FALSE(result.remoteTablesApplied);
        EXPECT_FALSE(firstLog.Contains(LogType::Log, "Use New Data"));
        EXPECT_TRUE(firstLog.Contains(LogType::Log, "Loaded Default Data"));
        EXPECT_EQ(engine::Preferences::GetString("ConfigVersion", "absent"), "absent");
        EXPECT_TRUE(save_->SaveGameData().HashOfGameData.empty());
        EXPECT_EQ(assets_->DataVersion(), AssetController::kBuiltInDataVersion);
        EXPECT_FLOAT_EQ(loading_->AssetProgress(), 1.0f);
    }

    // The loop ended offline. The second half needs the network again, and first applies version 7
    // so that there is a stored version and checksum which a refusal could overwrite.
    engine::Device::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(RemoteConfigApply::LoadAndSaveSettingJSONString(BuiltInAsRemote("7")).remoteTablesApplied);
    const std::string appliedHash = save_->SaveGameData().HashOfGameData;
    MapRemoteValues refused = BuiltInAsRemote("9");
    // Well-formed JSON, but a list of numbers where the rows should be objects.
    refused.values["ShopDataJSONString"] = "[1, 2, 3]";
    const engine::LogCapture log;
    EXPECT_FALSE(RemoteConfigApply::LoadAndSaveSettingJSONString(refused).remoteTablesApplied);
    EXPECT_FALSE(log.Contains(LogType::Log, "Use New Data"));
    // With an earlier version applied, a refusal falls back to that version and logs its number;
    // in the loop above, where none was stored, it logged the default data instead.
    EXPECT_TRUE(log.Contains(LogType::Log, "Use Old Data (7)"));
    EXPECT_EQ(engine::Preferences::GetString("ConfigVersion"), "7");
    EXPECT_EQ(save_->SaveGameData().HashOfGameData, appliedHash);
    EXPECT_EQ(assets_->DataVersion(), "7");
    // The refused texts differ from those behind the stored checksum, but this difference must not
    // mark the save as hacked.
    EXPECT_FALSE(save_->Hacked());
}

TEST_F(RemoteApplyTest, AVersionWithoutATableItReplacesWholeIsRefused) {
    // These six tables are replaced as a whole, so a version lacking one would leave nothing in
    // its place. Each is tried both missing and with no data row, and either is enough to refuse
    // the version.
    const char* required[] = {"PlayerUpgradeCSVString", "EnemyPackCSVString",
                              "PrototypeLabCSVString",  "FarmCSVString",
                              "LanguageCSVString",      "AdEnticementTierMultiplierString"};
    for (const char* key : required) {
        for (const bool headerOnly : {false, true}) {
            SCOPED_TRACE(std::string(key) + (headerOnly ? " with its header only" : " missing"));
            MapRemoteValues remote = BuiltInAsRemote("11");
            // A farm table unlike the built-in one, so that a partial apply would show up in the
            // comparison. When the farm key itself is under test, this text is the one cut down to
            // its header or erased below.
            remote.values["FarmCSVString"] = "AcornPerHour,,0,,,,,\nt\n0,1,0,0,0,0,0,0\n";
            if (headerOnly) {
                const std::string& text = remote.values[key];
                // Keeps the first line with its line break. For a text without a break, npos + 1
                // wraps to 0 and the result is empty. substr builds a new string before the
                // assignment, so reading through the reference to the same entry is no problem.
                remote.values[key] = text.substr(0, text.find('\n') + 1);
            } else {
                remote.values.erase(key);
            }
            engine::LogCapture log;

            const RemoteDataApplyResult result = RemoteConfigApply::LoadAndSaveSettingJSONString(remote);

            EXPECT_FALSE(result.remoteTablesApplied);
            EXPECT_EQ(ReplaceableTables(*assets_), builtIn_);
            EXPECT_TRUE(log.Contains(LogType::Error, key));
        }
    }
}

// A remote number that would make every start spawn for ever is refused row by row.
TEST_F(RemoteApplyTest, AnEnemyPackRowOutOfBoundsKeepsItsBuiltInRowAndTheRestApplies) {
    // A copy, not a reference: the apply works on the controller's own table, and a reference
    // would only compare that table with itself.
    const HoplinGameDataAsset::EnemyPackTable builtInPacks = assets_->HoplinGameDataAsset.EnemyPackDictionary;
    ASSERT_FALSE(builtInPacks.empty());
    MapRemoteValues remote = BuiltInAsRemote("12");
    // A reference into the map, so the edit below changes the published text. Adding or changing
    // other keys of a std::map leaves it valid.
    std::string& packs = remote.values["EnemyPackCSVString"];
    const std::size_t header = packs.find('\n');
    // The column index is the number of commas in front of the name: "A,B,NumOfEnemy" gives 2. The
    // header has to contain the name.
    const std::size_t column = [&] {
        std::size_t index = 0;
        for (std::size_t at = 0; at < packs.find("NumOfEnemy"); ++at) {
            index += packs[at] == ',' ? 1 : 0;
        }
        return index;
    }();
    // Walks the first data row, one comma per column. For index 2 and the row "5,x,3,y" the
    // offsets from the row start are 0, 2 and 4, where the 3 stands. Quotes are not understood, so
    // no earlier cell may contain a comma, and the cell needs a comma after it.
    std::size_t cell = header + 1;
    for (std::size_t i = 0; i < column; ++i) {
        cell = packs.find(',', cell) + 1;
    }
    packs.replace(cell, packs.find(',', cell) - cell, "100000");
    const std::string farm = "AcornPerHour,,0,,,,,\nt\n0,1,0,0,0,0,0,0\n";
    remote.values["FarmCSVString"] = farm;
    engine::LogCapture log;

    ASSERT_TRUE(RemoteConfigApply::LoadAndSaveSettingJSONString(remote).remoteTablesApplied);

    // Only one cell differs from the built-in sheet, so the tables are equal exactly when the bad
    // row kept its built-in values.
    EXPECT_EQ(engine::ToJson(assets_->HoplinGameDataAsset.EnemyPackDictionary), engine::ToJson(builtInPacks));
    EXPECT_TRUE(log.Contains(LogType::Error, "NumOfEnemy"));
    // Shows that the refused row did not stop the other tables: the farm table now differs from
    // the one recorded in SetUp.
    EXPECT_NE(engine::ToJson(assets_->HoplinGameDataAsset.FarmUpgradeDictionary),
              engine::Json::parse(builtIn_)["farm"]);
}

TEST_F(RemoteApplyTest, PerLanguageTextsAreAddedOnceTheTablesWereReplaced) {
    MapRemoteValues remote = BuiltInAsRemote("9");
    // The row is split at its first comma only, so the second comma stays part of the text "Niv.,
    // oui".
    remote.values["LanguageCSVString_FR"] = "id,text\n47,Niv., oui";
    ASSERT_TRUE(RemoteConfigApply::LoadAndSaveSettingJSONString(remote).remoteTablesApplied);
    // The language is chosen after the apply, so the lookup has to follow the save's current
    // setting and not the one in force while loading.
    save_->SaveGameData().LanguageType = UIOptionsTypes::LanguageType::FR;
    EXPECT_EQ(assets_->HoplinGameDataAsset.GetText(47), "Niv., oui");
}

TEST_F(RemoteApplyTest, APopUpRewardTextTooShortForATableKeepsTheConditionsThere) {
    const std::string conditions = engine::ToJsonText(assets_->AdPopUpRewardAsset.AdRewardConditionList);
    // With an empty list the comparison at the end would hold even if the conditions had been
    // lost.
    ASSERT_FALSE(assets_->AdPopUpRewardAsset.AdRewardConditionList.empty());
    MapRemoteValues remote = BuiltInAsRemote("10");
    // Unlike the tables a version must bring, this one may be unusable: the version still applies
    // and only the conditions stay as they were.
    remote.values["AdPopUpRewardCSVString"] = "Room,Missions\nonly two lines";
    ASSERT_TRUE(RemoteConfigApply::LoadAndSaveSettingJSONString(remote).remoteTablesApplied);
    EXPECT_EQ(engine::ToJsonText(assets_->AdPopUpRewardAsset.AdRewardConditionList), conditions);
}

TEST_F(RemoteApplyTest, OfflineTheStoredChecksumIsVerified) {
    const MapRemoteValues remote = BuiltInAsRemote("7");
    // Applied online first, to store the version and checksum that the offline calls below are
    // checked against.
    RemoteConfigApply::LoadAndSaveSettingJSONString(remote);
    engine::Device::SetReachability(engine::NetworkReachability::NotReachable);

    RemoteDataApplyResult result = RemoteConfigApply::LoadAndSaveSettingJSONString(remote);
    EXPECT_FALSE(result.newData);
    EXPECT_FALSE(result.hacked);
    EXPECT_FALSE(save_->Hacked());
    EXPECT_EQ(engine::Preferences::GetString("ConfigVersion"), "7");

    // An empty checksum means that there is nothing to compare with, which does not count as
    // hacked.
    save_->SaveGameData().HashOfGameData.clear();
    EXPECT_FALSE(RemoteConfigApply::LoadAndSaveSettingJSONString(remote).hacked);
    EXPECT_FALSE(save_->Hacked());

    // A stored checksum that does not match the texts marks the save. This case comes last because
    // the checks before it need Hacked() to be still false.
    save_->SaveGameData().HashOfGameData = std::string(64, '0');
    EXPECT_TRUE(RemoteConfigApply::LoadAndSaveSettingJSONString(remote).hacked);
    EXPECT_TRUE(save_->Hacked());
}

// "ab" + "c" and "a" + "bc" both join to "abc", so the checksum does not see where one sheet ends
// and the next begins. Adding a separator or the text table would change the hash of unchanged
// data, and checksums already stored in saves would stop matching.
TEST(RemoteChecksumTest, JoinsTheElevenDataTextsWithoutSeparatorsOrTheTextTable) {
    RemoteSheetTexts a;
    a.playerUpgradeCSV = "ab";
    a.enemyPackCSV = "c";
    a.languageCSV = "not counted";
    RemoteSheetTexts b;
    b.playerUpgradeCSV = "a";
    b.enemyPackCSV = "bc";
    EXPECT_EQ(a.ChecksumText(), b.ChecksumText());
    EXPECT_EQ(a.ChecksumText(), "abc");
}

}  // namespace
