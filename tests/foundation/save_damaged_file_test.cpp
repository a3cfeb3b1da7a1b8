// Save files as a crash, a full disk or a curious player may leave them: every one that is
// replaced by a new game is first kept as GameData.dat.bad, and the numbers of one that reads
// are brought into the ranges the game computes with.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <string>

#include "SaveControllerStart.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/util/Files.h"
#include "engine/util/LogCapture.h"
#include "foundation/data/EnemyPackLimits.h"
#include "foundation/save/ApplicationVersion.h"
#include "foundation/save/SaveDataRanges.h"
#include "foundation/save/SaveFileText.h"
#include "foundation/save/SaveGameController.h"
#include "support/WorldFixture.h"

namespace {

namespace fs = std::filesystem;

// The tests put a file in place first and start the game afterwards, because the controller loads
// the file as it starts.
class DamagedSaveTest : public engine::test::WorldFixture {
protected:
    // Restarting the world leaves the disk as the test prepared it, and one frame is enough for
    // the load. A reference from an earlier call belongs to the world before the restart and must
    // not be used again.
    SaveGameController& StartGame(const std::string& layoutVersion = "1") {
        RestartWorld();
        SaveGameController& controller = AddSaveController(world(), layoutVersion);
        StepFrames(1);
        return controller;
    }

    static fs::path SaveFile() { return SaveGameController::SaveFilePath(); }
    static fs::path BadCopy() { return SaveGameController::BadCopyPath(); }

    static std::string Read(const fs::path& path) {
        std::string text;
        engine::ReadTextFile(path, text);
        return text;
    }

    // The record is taken by value, so the caller's stays as it was. Both versions must be set
    // before stamping, because the digest covers them.
    static std::string ValidText(SaveGameData data, const std::string& layoutVersion = "1") {
        data.Version = std::string(kApplicationVersion);
        data.SaveDataVersion = layoutVersion;
        return StampedSaveFileText(data);
    }
};

TEST_F(DamagedSaveTest, EveryUnreadableFileIsKeptAsABadCopyBeforeANewGameReplacesIt) {
    SaveGameData progress;
    progress.PlayerLevel = 7;
    const std::string valid = ValidText(progress);
    // Two bytes of byte order mark, then 200 characters each followed by a zero byte, as UTF-16
    // would store them: 402 bytes in all.
    const std::string utf16 = [&] {
        std::string text = "\xFF\xFE";
        for (const char c : valid.substr(0, 200)) {
            text += c;
            text += '\0';
        }
        return text;
    }();
    struct Case {
        const char* name;
        std::string text;
    };
    // The random bytes need their length of 8 spelled out, since they hold a zero byte that would
    // end a C string. The nested text closes all 87000 brackets, so its depth is the trouble and
    // not its syntax. The last text is well-formed JSON that exceeds the limit by the 11
    // characters around its padding.
    const Case cases[] = {
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"empty", ""},
        {"random bytes", std::string("\x8f\x01\xfe\xc3\x28\x00\x7f\x80", 8)},
        {"wrong encoding", utf16},
        {"nested too deep", "{\"PlayerLevel\": " + std::string(87000, '[') + std::string(87000, ']') + "}"},
        {"larger than any save",
         "{\"pad\": \"" + std::string(SaveGameController::kMaxFileBytes, ' ') + "\"}"},
    };
    // The files of one pass are still there in the next, so from the second case on the bad copy
    // has an older one to replace.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine::WriteTextFile(SaveFile(), c.text));
        // Created before the start, so that it catches what the load logs, and anew in each pass,
        // so that a warning from an earlier case cannot satisfy the check.
        const engine::LogCapture log;

        SaveGameController& controller = StartGame();

        // The truncated text comes from a record of level 7; a level of 1 shows that nothing of it
        // got into the new game.
        EXPECT_EQ(controller.SaveGameData().PlayerLevel, 1);
        EXPECT_EQ(Read(BadCopy()).size(), c.text.size()) << "one copy, the newest";
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts on a mismatch, and
        // one of them is longer than kMaxFileBytes.
        EXPECT_TRUE(Read(BadCopy()) == c.text);
        SaveGameData stored;
        EXPECT_TRUE(engine::FromJsonText(Read(SaveFile()), stored)) << "the new game is written";
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "GameData.dat.bad"));
    }
}

TEST_F(DamagedSaveTest, SomethingElseThanAFileIsMovedAsideAndTheNewGameIsSaved) {
    struct Case {
        const char* name;
        void (*make)(const fs::path&);
    };
    const Case cases[] = {
        {"a folder",
         [](const fs::path& path) {
             fs::create_directories(path / "inside");
             ASSERT_TRUE(engine::WriteTextFile(path / "inside" / "note", "kept"));
         }},
        {"a pipe", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        {"a dangling link", [](const fs::path& path) { fs::create_symlink(path.string() + ".gone", path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ignored;
        // Clears away the new game that the previous case saved, since mkfifo and create_symlink
        // fail on a path that is taken. On the first pass there is nothing to remove, which is no
        // error.
        fs::remove_all(SaveFile(), ignored);
        c.make(SaveFile());
        // symlink_status looks at the entry itself; status would follow the dangling link and
        // report that nothing is there.
        const fs::file_type type = fs::symlink_status(SaveFile()).type();

        SaveGameController& controller = StartGame();

        // An equal type shows that the entry itself was moved, not that its contents were copied
        // into a plain file.
        EXPECT_EQ(fs::symlink_status(BadCopy()).type(), type);
        SaveGameData stored;
        EXPECT_TRUE(engine::FromJsonText(Read(SaveFile()), stored));
        EXPECT_EQ(stored.UserID, controller.SaveGameData().UserID);
    }
    EXPECT_FALSE(fs::exists(BadCopy() / "inside")) << "the folder gave way to the newer copy";
}

TEST_F(DamagedSaveTest, AFileOfAnotherLayoutIsKeptAsABadCopyToo) {
    SaveGameData progress;
    progress.PlayerLevel = 9;
    // Well-formed and correctly stamped: the layout "0" against the controller's "1" is all that
    // sets it apart from a file that loads.
    const std::string otherLayout = ValidText(progress, "0");
    ASSERT_TRUE(engine::WriteTextFile(SaveFile(), otherLayout));

    StartGame("1");

    EXPECT_EQ(Read(BadCopy()), otherLayout);
}

TEST_F(DamagedSaveTest, AReadableFileLeavesNoBadCopy) {
    ASSERT_TRUE(engine::WriteTextFile(SaveFile(), ValidText(SaveGameData{})));
    StartGame();
    // Asking through symlink_status makes even a link without a target count as a copy.
    EXPECT_FALSE(fs::exists(fs::symlink_status(BadCopy())));
}

TEST_F(DamagedSaveTest, CountsAndTimesOutOfRangeAreClampedWhenLoaded) {
    SaveGameData saved;
    saved.PlayerLevel = INT_MIN;
    saved.PlayerExperience = -5;
    saved.TotalPlayTime = -1.0;
    saved.SoundEffectsVolume = 1e30f;
    saved.LastDisplayAdsTime = LLONG_MIN;
    EnemyPackSaveData pack;
    pack.CurrentNumberOfEnemies = INT_MAX;
    pack.NextSpawnTime = LLONG_MIN;
    pack.LastUpdateTime = LLONG_MAX;
    // push_back stores a copy, so the same variable can serve for a second pack that differs in
    // its count alone.
    saved.WorldData.EnemyPackSaveDataList.push_back(pack);
    pack.CurrentNumberOfEnemies = INT_MIN;
    saved.WorldData.EnemyPackSaveDataList.push_back(pack);
    saved.WorldData.GameEventSaveDataList.push_back({.EventStartTimeList = {-1, 5, LLONG_MAX}});
    // Adding more than 10 to this start time would overflow 64 bits. The three values are expected
    // back as kLatestSavedTime, 0 and 0.
    saved.PlayerBuffData.push_back(
        {.StartUnixTime = LLONG_MAX - 10, .LastUpdateUnixTime = LLONG_MIN, .ElapseDuration = -5.0f});
    // This duration is a mark and not a length of time, so the clamp has to let it through, while
    // the -5 above becomes 0.
    saved.PlayerBuffData.push_back(
        {.StartUnixTime = 5, .ElapseDuration = BuffSaveData::kEndedDisplayAllTime});
    ASSERT_TRUE(engine::WriteTextFile(SaveFile(), ValidText(saved)));
    const engine::LogCapture log;

    SaveGameController& controller = StartGame();

    const SaveGameData& loaded = controller.SaveGameData();
    // The digest was made over the out-of-range numbers as they stand in the file, so bringing
    // them into range after reading must not count as tampering.
    EXPECT_FALSE(controller.Hacked());
    EXPECT_EQ(loaded.PlayerLevel, 1);
    EXPECT_EQ(loaded.PlayerExperience, 0);
    EXPECT_EQ(loaded.TotalPlayTime, 0.0);
    EXPECT_EQ(loaded.SoundEffectsVolume, 1.0f);
    EXPECT_EQ(loaded.LastDisplayAdsTime, 0);
    const auto& packs = loaded.WorldData.EnemyPackSaveDataList;
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0].CurrentNumberOfEnemies, kMaxEnemiesPerPack);
    EXPECT_EQ(packs[0].NextSpawnTime, 0);
    EXPECT_EQ(packs[0].LastUpdateTime, kLatestSavedTime);
    EXPECT_EQ(packs[1].CurrentNumberOfEnemies, 0);
    EXPECT_EQ(loaded.WorldData.GameEventSaveDataList[0].EventStartTimeList,
              (std::vector<std::int64_t>{0, 5, kLatestSavedTime}));
    const auto& buffs = loaded.PlayerBuffData;
    ASSERT_EQ(buffs.size(), 2u);
    EXPECT_EQ(buffs[0].StartUnixTime, kLatestSavedTime);
    EXPECT_EQ(buffs[0].LastUpdateUnixTime, 0);
    EXPECT_EQ(buffs[0].ElapseDuration, 0.0f);
    EXPECT_EQ(buffs[1].ElapseDuration, BuffSaveData::kEndedDisplayAllTime) << "the ended mark is kept";
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "out of range"));
}

TEST(SaveDataRanges, ValuesInRangeAreLeftAlone) {
    SaveGameData data;
    data.PlayerLevel = 12;
    data.BackgroundMusicVolume = 0.25f;
    EnemyPackSaveData pack;
    pack.CurrentNumberOfEnemies = 3;
    pack.NextSpawnTime = 1767000000;
    data.WorldData.EnemyPackSaveDataList.push_back(pack);
    // The clamp changes the record in place, so the copy has to be taken before the call.
    const SaveGameData before = data;

    EXPECT_EQ(ClampToValidRanges(data), 0);

    // Comparing the JSON of both covers all written members, including those the test never set.
    EXPECT_EQ(engine::ToJson(data), engine::ToJson(before));
}

}  // namespace
