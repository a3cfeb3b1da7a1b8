/*
 * Runs the real start scene headless until the world plays, then checks what the start-up left
 * behind: scenes, rooms, enemies, play counter, status line and the data set in use. Input files
 * such as a remote source, a cache or a save go into the data folder before the start scene loads,
 * because the loading decides what to apply. The fixture's RunUntilPlaying then steps the frames
 * and notes the enemy count at the moment the last room has spawned, so a test can compare it with
 * the count in play. Refused tables show as the unchanged built-in text together with data=builtin
 * in the status line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "bench/support/HeadlessGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/reflect/Json.h"
#include "engine/runtime/Application.h"
#include "engine/util/Files.h"
#include "engine/util/LogCapture.h"
#include "foundation/assets/AssetController.h"
#include "foundation/assets/BuiltInContent.h"
#include "foundation/converters/RemoteTableLimits.h"
#include "foundation/game/GameController.h"
#include "foundation/loading/LoadSceneController.h"
#include "foundation/save/ApplicationVersion.h"
#include "foundation/save/SaveFileText.h"
#include "foundation/save/SaveGameController.h"
#include "platform/ServicePaths.h"
#include "platform/Services.h"
#include "ui/UIGame.h"
#include "world/WorldController.h"
#include "world/rooms/RoomController.h"

namespace {

// Step length for the frames a test drives through the application itself: 120 of them make two
// seconds of play.
constexpr float kFrameSeconds = 1.0f / 60.0f;
// Far more than the start-up needs (a few seconds of logo, loading and reveal).
constexpr int kFrameLimit = 60 * 60;

// The game as the executable runs it headless: the real content from the start scene, a fresh
// data folder and the local services.
class LoadingToPlayingRun : public ::testing::Test {
protected:
    // Both halves matter: the world must have entered its playing state and the loading controller
    // must be gone, so frames on which the loading screen still exists do not count as playing.
    static bool Playing() {
        const WorldController* world = WorldController::Instance();
        return world && world->GamePlaying() && !LoadSceneController::Instance();
    }

    // The count must be above zero because before any room view is known 0 == 0 would pass for
    // "all spawned", and the enemies would be counted too early.
    static bool EveryRoomSpawned() {
        const RoomController* rooms = RoomController::Instance();
        return rooms && rooms->RoomViewCount() > 0 && rooms->RoomsInitialized() == rooms->RoomViewCount();
    }

    // The enemies standing in the world: active objects tagged "Enemy".
    static int ActiveEnemyCount() {
        // Asking for the base Component type yields an entry per component, so an enemy with three
        // components turns up three times; the set of object addresses counts it once.
        std::vector<engine::Component*> components;
        engine::World::Get().FindObjectsOfType(components);
        std::set<const engine::GameObject*> enemies;
        for (const engine::Component* component : components) {
            if (component->gameObject().CompareTag("Enemy")) {
                enemies.insert(&component->gameObject());
            }
        }
        return static_cast<int>(enemies.size());
    }

    // Frames until the loading screen has handed over and the world plays; returns the count.
    // Notes the enemies standing once every room has spawned, before the game starts.
    int RunUntilPlaying() {
        // A result equal to kFrameLimit means the game did not get there in time, which is why
        // callers assert that it is less. The limit of 3600 frames turns a stuck loading into a
        // failed test instead of an endless one.
        int frames = 0;
        while (frames < kFrameLimit && !Playing()) {
            game_.Step();  // answers the age gate of a new game by taps
            ++frames;
            // Sampled after the step and only while the value is negative, so the first frame with
            // all rooms spawned fixes the count. A count of 0 is a valid sample too and ends the
            // sampling.
            if (enemiesAtSpawn_ < 0 && EveryRoomSpawned()) {
                enemiesAtSpawn_ = ActiveEnemyCount();
            }
        }
        return frames;
    }

    // -1 means not sampled yet. A test that loads the start scene a second time has to set it back
    // itself.
    int enemiesAtSpawn_ = -1;

    // Has to stay declared before app_, whose initializer reads it: members are initialized in the
    // order of their declaration.
    bench::HeadlessGame game_;
    engine::Application* app_ = &game_.app();
};

TEST_F(LoadingToPlayingRun, StartSceneLoadsTheGameAndEntersThePlayingStateWithEveryRoomSpawned) {
    // Opened before the scene loads so that messages of the loading itself are among those
    // examined at the end.
    const engine::LogCapture log;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Loading");
    ASSERT_NE(LoadSceneController::Instance(), nullptr);

    const int frames = RunUntilPlaying();
    ASSERT_LT(frames, kFrameLimit) << app_->StatusLine();

    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
    const RoomController* rooms = RoomController::Instance();
    ASSERT_NE(rooms, nullptr);
    EXPECT_EQ(rooms->RoomViewCount(), 9);
    EXPECT_EQ(rooms->RoomsInitialized(), 9);
    EXPECT_TRUE(rooms->IsLoadSceneCompleted());
    EXPECT_TRUE(rooms->SceneIsFullyReady());
    // Guards the comparison below: without it, a start-up that spawned nothing would pass as 0 ==
    // 0. It also fails when the sample was never taken and is still -1.
    EXPECT_GT(enemiesAtSpawn_, 0) << "the rooms spawn their enemy packs during the loading";
    EXPECT_EQ(ActiveEnemyCount(), enemiesAtSpawn_)
        << "what start-up spawned survives entering the playing state";

    ASSERT_NE(UIGame::Instance(), nullptr);
    EXPECT_TRUE(UIGame::Instance()->IsDisplayed());
    ASSERT_NE(GameController::Instance(), nullptr);
    // The data folder is fresh, so this is game number one, and the running controller and the
    // save data must agree on it.
    EXPECT_EQ(GameController::Instance()->GamePlayCounter(), 1);
    ASSERT_NE(SaveGameController::Instance(), nullptr);
    EXPECT_EQ(SaveGameController::Instance()->SaveGameData().GamePlayCounter, 1);

    // A few more seconds of play change nothing of the start-up.
    for (int i = 0; i < 120; ++i) {
        app_->StepFrame(kFrameSeconds);
    }
    EXPECT_TRUE(WorldController::Instance()->GamePlaying());
    EXPECT_EQ(ActiveEnemyCount(), enemiesAtSpawn_) << "the enemies stand where they spawned";
    const std::string status = app_->StatusLine();
    // The space after the name ends the match there, so a scene whose name merely begins with
    // "Game" would not pass.
    EXPECT_NE(status.find("scene=Game "), std::string::npos) << status;
    EXPECT_NE(status.find("state=GamePlaying rooms=9/9 data=builtin"), std::string::npos) << status;

    // The default content starts cleanly: pools whose prefabs are still to come are named in one
    // warning, and nothing is an error.
    for (const engine::LoggedMessage& message : log.Messages()) {
        EXPECT_NE(message.type, engine::LogType::Error) << message.text;
    }
    const std::vector<engine::LoggedMessage> messages = log.Messages();
    // Exactly one: 0 would mean the warning is gone, 2 or more that it is repeated instead of
    // gathered into a single message.
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const engine::LoggedMessage& message) {
                                return message.text.find("Pools left empty until their prefab exists") !=
                                       std::string::npos;
                            }),
              1);
}

// A game reset or a reload after new remote data goes back to the loading scene in the same
// run; the controllers the first game scene left behind must not keep the new rooms out.
TEST_F(LoadingToPlayingRun, ReturningToTheLoadingSceneLoadsAndPlaysAgain) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene));
    ASSERT_LT(RunUntilPlaying(), kFrameLimit) << app_->StatusLine();
    // A Ref rather than a plain pointer, because it turns false once its object is destroyed; a
    // plain pointer could not tell that, and the new controller might even sit at the old address.
    const engine::Ref<RoomController> firstRooms(RoomController::Instance());

    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene));
    ASSERT_NE(LoadSceneController::Instance(), nullptr);
    // Without this reset the sample of the first run would stay, since RunUntilPlaying only
    // samples while the value is negative, and the second run's enemies would be compared with the
    // first run's.
    enemiesAtSpawn_ = -1;
    ASSERT_LT(RunUntilPlaying(), kFrameLimit) << app_->StatusLine();

    const RoomController* rooms = RoomController::Instance();
    ASSERT_NE(rooms, nullptr);
    EXPECT_FALSE(firstRooms) << "the first game scene's room controller is gone";
    EXPECT_EQ(rooms->RoomViewCount(), 9);
    EXPECT_EQ(rooms->RoomsInitialized(), 9);
    EXPECT_TRUE(rooms->SceneIsFullyReady());
    EXPECT_EQ(ActiveEnemyCount(), enemiesAtSpawn_);
    const std::string status = app_->StatusLine();
    EXPECT_NE(status.find("state=GamePlaying rooms=9/9"), std::string::npos) << status;
}

// A tester feeds remote tables through the data folder's services/remote_source.json: the
// built-in sheets published as remote values, with one text changed.
engine::Json RemoteValuesWithChangedCargoText(const std::string& version) {
    // The result maps each remote key to a text: a table is stored as one string holding its whole
    // CSV or JSON, not as nested JSON.
    engine::Json values = engine::Json::object();
    values["ConfigVersion"] = version;
    const RemoteSheetTexts sheets = BuiltInContent::ReadSheets();
    for (const RemoteSheetTexts::Source& source : RemoteSheetTexts::Sources()) {
        // Each source pairs a remote key with a pointer to the member of RemoteSheetTexts that
        // holds its text, so the loop covers the tables without naming them.
        values[source.remoteKey] = sheets.*source.text;
    }
    std::string language = values["LanguageCSVString"].get<std::string>();
    // Searches for the beginning of row 5 rather than the bare word, so another cell containing
    // "Cargo" is left alone. This is the text the tests read back with GetText(5).
    const std::size_t cargo = language.find("5,text5,,Cargo,");
    // An EXPECT, since ASSERT macros cannot be used in a function that returns a value. If the
    // row's beginning ever changes, this records it before replace throws on npos.
    EXPECT_NE(cargo, std::string::npos);
    language.replace(cargo, std::string("5,text5,,Cargo,").size(), "5,text5,,Freight,");
    values["LanguageCSVString"] = language;
    return values;
}

// Call it before loading the start scene. A failed ASSERT here marks the test as failed but
// returns only from this helper, not from its caller.
void WriteRemoteSource(const std::string& text) {
    ASSERT_TRUE(engine::WriteTextFile(platform::ServicePaths::RemoteSource().string(), text));
}

TEST_F(LoadingToPlayingRun, RemoteTablesFromTheDataFolderReplaceTheBuiltInOnes) {
    // The version given here comes back as DataVersion() and as data=7 in the status line, which
    // tells an applied remote set from the built-in one.
    WriteRemoteSource(RemoteValuesWithChangedCargoText("7").dump());
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene));
    ASSERT_LT(RunUntilPlaying(), kFrameLimit) << app_->StatusLine();

    const AssetController* assets = AssetController::Instance();
    ASSERT_NE(assets, nullptr);
    EXPECT_EQ(assets->HoplinGameDataAsset.GetText(5), "Freight");
    EXPECT_EQ(assets->DataVersion(), "7");
    const std::string status = app_->StatusLine();
    EXPECT_NE(status.find("state=GamePlaying rooms=9/9 data=7"), std::string::npos) << status;
    std::string cache;
    // The cache is written for accepted values only; the tests with refused values check that the
    // file does not exist.
    ASSERT_TRUE(engine::ReadTextFile(platform::ServicePaths::RemoteCache(), cache)) << "applied, so kept";
    EXPECT_NE(cache.find("Freight"), std::string::npos);
}

// Mission rows that never chain: each Order lies farther from the next than the table has rows.
std::string UnchainedMissionRows(int count) {
    engine::Json rows = engine::Json::array();
    for (int index = 0; index < count; ++index) {
        // With 3 rows the orders are 4, 8 and 12: steps of 4, more than the 3 rows there are. The
        // largest order is count * (count + 1), for 10000 rows 100010000, which still fits an int;
        // above 46340 rows it would overflow.
        rows.push_back({{"Order", (index + 1) * (count + 1)},
                        {"ID", 1000 + index},
                        {"Room", 1},
                        {"ConditionType", "KillEnemies"},
                        {"Count", 1},
                        {"Reward", "AcornCurrency"},
                        {"RewardValue", 1}});
    }
    return rows.dump();
}

TEST_F(LoadingToPlayingRun, AMissionTableAtTheRowCapThatDoesNotChainIsAppliedAndPlays) {
    engine::Json values = RemoteValuesWithChangedCargoText("12");
    // Exactly at the cap, so this pins the limit as inclusive: data=12 below shows the table was
    // applied, and reaching play within the frame limit shows that the gaps do not hold up the
    // start-up.
    values["MissionDataJSONString"] = UnchainedMissionRows(static_cast<int>(kMaxRemoteTableRows));
    WriteRemoteSource(values.dump());
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene));
    ASSERT_LT(RunUntilPlaying(), kFrameLimit) << app_->StatusLine();
    const std::string status = app_->StatusLine();
    EXPECT_NE(status.find("state=GamePlaying rooms=9/9 data=12"), std::string::npos) << status;
}

// Ten thousand rows are refused online and never reach the cache; a cache that holds them (from
// an earlier build) is refused offline too. Either way the built-in tables play.
class TenThousandMissionRowsRun : public LoadingToPlayingRun, public ::testing::WithParamInterface<bool> {
protected:
    // One set of values for both ways in, so online and offline runs differ only in where the rows
    // come from.
    static engine::Json Values() {
        engine::Json values = RemoteValuesWithChangedCargoText("13");
        values["MissionDataJSONString"] = UnchainedMissionRows(10000);
        return values;
    }
};

TEST_P(TenThousandMissionRowsRun, AreRefusedAndNeverCached) {
    const bool online = GetParam();
    if (online) {
        WriteRemoteSource(Values().dump());
    } else {
        // The cache file keeps the values one level down, under "values", whereas the remote
        // source file holds them at the top.
        ASSERT_TRUE(engine::WriteTextFile(platform::ServicePaths::RemoteCache(),
                                          engine::Json{{"values", Values()}}.dump()));
        // The services are already running, so they are stopped and started again as offline,
        // before the scene loads and asks them for data.
        platform::Services::Stop();
        platform::ServiceSettings settings;
        settings.services = "offline";
        platform::Services::Start(settings);
    }
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene));
    ASSERT_LT(RunUntilPlaying(), kFrameLimit) << app_->StatusLine();

    // The changed text sits in the language table, which is itself valid. Reading "Cargo" here
    // shows that one refused table rejects the whole set, not just the missions.
    EXPECT_EQ(AssetController::Instance()->HoplinGameDataAsset.GetText(5), "Cargo");
    const std::string status = app_->StatusLine();
    EXPECT_NE(status.find("state=GamePlaying rooms=9/9 data=builtin"), std::string::npos) << status;
    // Checked online only, because in the offline case the test has put the cache file there
    // itself.
    if (online) {
        EXPECT_FALSE(engine::FileExists(platform::ServicePaths::RemoteCache()));
    }
}

INSTANTIATE_TEST_SUITE_P(RemoteSource, TenThousandMissionRowsRun, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& run) {
                             // The names become part of the test names, where GoogleTest accepts
                             // only letters, digits and underscores.
                             return std::string(run.param ? "Online" : "OfflineFromTheCache");
                         });

// One refused source: its name serves as the suffix of the test's name, its text is written to the
// remote source file as it stands.
struct BrokenRemoteSource {
    const char* name;
    std::string text;
};

engine::Json RemoteValuesWithAnUnreadableBuffTable() {
    engine::Json values = RemoteValuesWithChangedCargoText("8");
    // The outer document stays valid JSON; only the string inside it breaks off in the middle of a
    // row. The fault therefore shows up when the table is read, not when the file is parsed.
    values["BuffDataJSONString"] = "[{\"ID\": ";
    return values;
}

class BrokenRemoteSourceRun : public LoadingToPlayingRun,
                              public ::testing::WithParamInterface<BrokenRemoteSource> {};

TEST_P(BrokenRemoteSourceRun, KeepsTheBuiltInTables) {
    WriteRemoteSource(GetParam().text);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene));
    ASSERT_LT(RunUntilPlaying(), kFrameLimit) << app_->StatusLine();

    const AssetController* assets = AssetController::Instance();
    ASSERT_NE(assets, nullptr);
    EXPECT_EQ(assets->HoplinGameDataAsset.GetText(5), "Cargo");
    const std::string status = app_->StatusLine();
    EXPECT_NE(status.find("state=GamePlaying rooms=9/9 data=builtin"), std::string::npos) << status;
    EXPECT_FALSE(engine::FileExists(platform::ServicePaths::RemoteCache())) << "nothing was accepted";
}

// The cases fail at three depths: text that does not parse, valid JSON of the wrong kind, and an
// object with one bad table. GoogleTest builds the values while registering tests, before any
// fixture exists, so reading the built-in sheets must work without a running game.
INSTANTIATE_TEST_SUITE_P(
    RemoteSource, BrokenRemoteSourceRun,
    ::testing::Values(BrokenRemoteSource{"NotJson", "{ \"ConfigVersion\": \"8\", "},
                      BrokenRemoteSource{"NotAnObject", "[]"},
                      BrokenRemoteSource{"UnreadableTable", RemoteValuesWithAnUnreadableBuffTable().dump()}),
    [](const ::testing::TestParamInfo<BrokenRemoteSource>& run) { return std::string(run.param.name); });

TEST_F(LoadingToPlayingRun, TheStatusLineShowsTheBalancesBankedInTheSave) {
    SaveGameData saved;
    saved.Version = std::string(kApplicationVersion);
    saved.SaveDataVersion = "1";
    Currency acorns;
    // The currency type is left at its default, which the status line below shows as
    // AcornCurrency; the second entry has to set its own.
    acorns.Value = 120.0f;
    Currency diamonds;
    diamonds.CurrencyType = CurrencyTypes::CurrencyType::DiamondCurrency;
    diamonds.Value = 3.0f;
    saved.CurrencySaveData = {acorns, diamonds};
    // Written before the scene loads, so that the start-up finds a saved game instead of beginning
    // a new one.
    ASSERT_TRUE(engine::WriteTextFile(SaveGameController::SaveFilePath(), StampedSaveFileText(saved)));

    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene));
    ASSERT_LT(RunUntilPlaying(), kFrameLimit) << app_->StatusLine();
    const std::string status = app_->StatusLine();
    // The saved balances first; the HUD's counters add a zero entry for each currency they read.
    EXPECT_NE(status.find(" banked=AcornCurrency:120,DiamondCurrency:3"), std::string::npos) << status;
}

}  // namespace
