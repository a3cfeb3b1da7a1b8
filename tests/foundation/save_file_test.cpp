/*
 * Runs the save controller against real files and simulated frames, from the first start to
 * deferred writes and calls from other threads. A typical test creates a controller, changes its
 * record, saves, and then reads the file or restarts the world to load it again. Requests that are
 * not forced pass a gate, the completed Room0 tutorial, and then wait about a second of game time.
 * Forced ones are written at once, but a run flagged as hacked writes nothing at all. Write
 * failures and the time scale are set through process-wide switches, which the fixture resets
 * after each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "SaveControllerStart.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/util/Crypto.h"
#include "engine/util/Files.h"
#include "engine/util/LogCapture.h"
#include "engine/util/MainThreadQueue.h"
#include "foundation/save/ApplicationVersion.h"
#include "foundation/save/SaveFileText.h"
#include "foundation/save/SaveGameController.h"
#include "foundation/save/SaveStatusDisplay.h"
#include "services/Analytics/FirebaseController.h"
#include "support/WorldFixture.h"

namespace {

using RoomType = RoomTypes::RoomType;

// Accepts exactly 32 lower-case hexadecimal digits. The pattern is static, so it is compiled once.
bool IsUserId(const std::string& id) {
    static const std::regex hex32("^[0-9a-f]{32}$");
    return std::regex_match(id, hex32);
}

// Changes the first occurrence only. A missing pattern fails the test, because an edit that never
// happened would otherwise look like a file that loads unchanged; as EXPECT does not return, the
// position is checked again before replacing.
std::string ReplaceOnce(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Stands in for the loading screen's display of the save controller's texts.
class RecordingStatusDisplay : public engine::Component, public SaveStatusDisplay {
    HOPLIN_COMPONENT(RecordingStatusDisplay)
public:
    template <class V>
    void Fields(V& /*v*/) {}
    // Copies the text into a string of its own, since the view need not stay valid after the call.
    void SetDebugText(std::string_view text) override { texts.emplace_back(text); }
    void UpdateGameTitle() override {}

    std::vector<std::string> texts;
};

class SaveFileTest : public engine::test::WorldFixture {
protected:
    // A test that stops early may leave a write failure armed or time standing still. Both would
    // carry over into the next test, so they are reset before the base class tears the world down.
    void TearDown() override {
        engine::FilesTestHooks::ClearFailure();
        engine::Time::SetTimeScale(1.0f);
        WorldFixture::TearDown();
    }

    // Field values are set before the controller wakes up and loads, as a scene would.
    SaveGameController& CreateController(const std::string& layoutVersion = "1") {
        SaveGameController& controller = AddSaveController(world(), layoutVersion);
        StepFrames(1);
        return controller;
    }

    // Plays the part of quitting and launching again: the world is new, the files stay. References
    // to the earlier controller must not be used afterwards, which is why tests copy strings such
    // as the user id first.
    SaveGameController& RestartWithController(const std::string& layoutVersion = "1") {
        RestartWorld();
        return CreateController(layoutVersion);
    }

    static std::string FileText() {
        std::string text;
        engine::ReadTextFile(SaveGameController::SaveFilePath(), text);
        return text;
    }

    static bool FileExists() { return engine::FileExists(SaveGameController::SaveFilePath()); }

    // Writes straight to the path, past the controller and its gates. The ASSERT returns from this
    // helper only, not from the test that called it.
    static void WriteFile(const std::string& text) {
        ASSERT_TRUE(engine::WriteTextFile(SaveGameController::SaveFilePath(), text));
    }

    // A file as this build writes it, from a record with the given versions.
    static std::string ValidFileText(SaveGameData data, const std::string& appVersion,
                                     const std::string& layoutVersion) {
        // The versions go in before the stamping, so a file of an old app or another layout still
        // has a matching digest and is judged by its version alone.
        data.Version = appVersion;
        data.SaveDataVersion = layoutVersion;
        return StampedSaveFileText(data);
    }

    // Opens the gate for unforced saves. Pushing the record straight into the list, rather than
    // calling SaveTutorialData, requests no save, so a test begins with nothing pending. The room
    // is left at its default, which counts as Room0.
    static void CompleteRoom0Tutorial(SaveGameController& controller) {
        TutorialSaveData done;
        done.TutorialCompleted = true;
        controller.SaveGameData().WorldData.TutorialDataList.push_back(done);
    }

    // Steps frames until the file appears (then removes it, so the next write shows too) and
    // returns the seconds that took; -1 when nothing was written within the time.
    double SecondsUntilWrite(double maxSeconds) {
        // Unscaled time keeps running when the time scale is 0, so the loop ends even while the
        // game stands still. A file that is already there when this is called would be taken for a
        // write on the first frame.
        const double start = engine::Time::UnscaledTime();
        while (engine::Time::UnscaledTime() - start < maxSeconds) {
            StepFrames(1);
            if (FileExists()) {
                engine::RemoveFile(SaveGameController::SaveFilePath());
                return engine::Time::UnscaledTime() - start;
            }
        }
        return -1.0;
    }
};

// --- First start and the digest ----------------------------------------------------------

// A new record holds no user id: one identifies the player, so it waits for the age gate.
TEST_F(SaveFileTest, FirstStartHasAFreshRecordWithoutAnIdAndNoFile) {
    SaveGameController& controller = CreateController();
    EXPECT_EQ(controller.SaveGameData().UserID, "");
    EXPECT_FALSE(controller.Hacked());
    // Starting without a file does not create one; that takes a save.
    EXPECT_FALSE(FileExists());
}

TEST_F(SaveFileTest, WrittenFileCarriesTheDigestOfItsOwnTextAndLoadsBackUnchanged) {
    SaveGameController& controller = CreateController();
    controller.SaveGameData().PlayerLevel = 7;
    // A forced save is written within the call, so the file can be read on the next line without
    // stepping a frame.
    controller.SaveGame(true);

    const std::string text = FileText();
    const SaveGameData& written = controller.SaveGameData();
    // The text contains its own digest, yet the two agree, because the digest covers the text only
    // up to the key that stores it.
    EXPECT_EQ(written.HashOfContents, SaveFileDigest(text));
    EXPECT_NE(text.find("\"HashOfContents\": \"" + written.HashOfContents + "\""), std::string::npos);
    EXPECT_EQ(written.Version, kApplicationVersion);
    EXPECT_EQ(written.SaveDataVersion, "1");
    EXPECT_EQ(controller.GetSaveFileJSONString(), text);

    const std::string userId = written.UserID;
    SaveGameController& reloaded = RestartWithController();
    EXPECT_FALSE(reloaded.Hacked());
    EXPECT_EQ(reloaded.SaveGameData().PlayerLevel, 7);
    EXPECT_EQ(reloaded.SaveGameData().UserID, userId);
}

TEST_F(SaveFileTest, DigestCoversEverythingUpToTheDigestKey) {
    struct Edit {
        const char* what;
        std::string from;
        std::string to;
        bool hacked;
    };
    SaveGameController& controller = CreateController();
    controller.SaveGame(true);
    const std::string original = FileText();
    const std::string digest = controller.SaveGameData().HashOfContents;
    // The same digest in capitals stands for the same number, but the comparison is by characters
    // and must fail.
    std::string upperDigest = digest;
    for (char& c : upperDigest) {
        // The cast to unsigned char is needed because toupper is undefined for negative values.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // The first row changes nothing and shows that rewriting the file alone does not raise the
    // flag. HashOfGameData may change because it comes after the digest key. With the digest
    // member removed there is no stored digest left to match.
    const Edit edits[] = {
        {"nothing", "\"PlayerLevel\": 1", "\"PlayerLevel\": 1", false},
        {"a number", "\"PlayerLevel\": 1", "\"PlayerLevel\": 99", true},
        {"a flag", "\"HideAllAds\": false", "\"HideAllAds\": true", true},
        {"the first member", "\"Version\": \"", "\"Version\": \"x", true},
        {"the remote-data digest only", "\"HashOfGameData\": \"\"", "\"HashOfGameData\": \"abc\"", false},
        {"the digest in upper case", digest, upperDigest, true},
        {"the digest member removed", "\"HashOfContents\": \"" + digest + "\",\n", "", true},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        // Each edit starts from the same stored text, so the rows do not build on one another.
        WriteFile(ReplaceOnce(original, edit.from, edit.to));
        SaveGameController& loaded = RestartWithController();
        EXPECT_EQ(loaded.Hacked(), edit.hacked);
    }
}

TEST_F(SaveFileTest, DigestOfATextWithoutTheKeyIsTheDigestOfTheWholeText) {
    // The second text has the word but not the quote in front of it, so it is not taken for the
    // key and all of it is hashed. In the third the hashed part ends right behind the name, before
    // its closing quote.
    EXPECT_EQ(SaveFileDigest("{}"), engine::Sha256Hex("{}"));
    EXPECT_EQ(SaveFileDigest("HashOfContents and more"), engine::Sha256Hex("HashOfContents and more"));
    EXPECT_EQ(SaveFileDigest("{\"HashOfContents\": \"x\"}"), engine::Sha256Hex("{\"HashOfContents"));
}

TEST_F(SaveFileTest, HackedRunNeverWritesTheFileAgain) {
    SaveGameController& first = CreateController();
    // With the tutorial done, unforced saves are no longer dropped by the gate, so the flag alone
    // accounts for the file staying as it is.
    CompleteRoom0Tutorial(first);
    first.SaveGame(true);
    WriteFile(ReplaceOnce(FileText(), "\"PlayerLevel\": 1", "\"PlayerLevel\": 50"));
    const std::string tampered = FileText();

    SaveGameController& controller = RestartWithController();
    world().BeginBatch();
    engine::GameObject::Create("Analytics")->AddComponent<FirebaseController>();
    world().EndBatch();
    ASSERT_TRUE(controller.Hacked());
    EXPECT_EQ(controller.SaveGameData().PlayerLevel, 50);  // still played in memory

    controller.SaveGame(true);
    controller.SaveGame(false);
    // Three seconds are well past the delay of about one second, so a deferred write would have
    // happened by now.
    StepSeconds(3.0f);
    EXPECT_EQ(FileText(), tampered);

    const engine::LogCapture log;
    // Erasing still reports its event, but it neither touches the file nor lifts the flag.
    controller.EraseGame();
    EXPECT_EQ(FileText(), tampered);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "game_resetgame"));
    EXPECT_TRUE(controller.Hacked());
}

// The save controller loads before the loading screen exists; what it found must still reach
// the screen and the log.
TEST_F(SaveFileTest, StatusTextsFromBeforeTheDisplayAreLoggedAndShownOnceItRegisters) {
    SaveGameController& first = CreateController();
    CompleteRoom0Tutorial(first);
    first.SaveGame(true);
    WriteFile(ReplaceOnce(FileText(), "\"PlayerLevel\": 1", "\"PlayerLevel\": 50"));

    // The world is restarted before the capture begins, so the log holds messages of the second
    // run alone.
    RestartWorld();
    const engine::LogCapture log;
    ASSERT_TRUE(CreateController().Hacked());
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "File Hacked"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "does not match its digest"));

    auto* display = engine::GameObject::Create("Loading")->AddComponent<RecordingStatusDisplay>();
    SaveGameController::SetStatusDisplay(display, display);
    // The texts were kept while no display existed and arrive in the order in which they were
    // raised.
    EXPECT_EQ(display->texts, (std::vector<std::string>{"Loading Save File", "File Hacked"}));

    // Shown once: a display registered later gets only what happened after.
    auto* later = engine::GameObject::Create("Loading again")->AddComponent<RecordingStatusDisplay>();
    SaveGameController::SetStatusDisplay(later, later);
    EXPECT_TRUE(later->texts.empty());
}

TEST_F(SaveFileTest, SetHackedOnlyRaisesTheFlag) {
    SaveGameController& controller = CreateController();
    controller.SetHacked(true);
    // Passing false has no effect: once raised, the flag stays for the run, and even the forced
    // save below writes nothing.
    controller.SetHacked(false);
    EXPECT_TRUE(controller.Hacked());
    controller.SaveGame(true);
    EXPECT_FALSE(FileExists());
}

// --- Unreadable files and versions -----------------------------------------------------------

// JSON that is not an object holds no record any more than broken text does; neither may
// leave the run flagged hacked (and so never saved).
TEST_F(SaveFileTest, FileWithoutARecordIsReplacedAtOnceByAFreshRecord) {
    // One broken text and five that are valid JSON but not an object. The last holds a record
    // inside an array, which is not searched for.
    for (const char* text :
         {"{ this is not json", "[]", "null", "42", "\"a text\"", "[{\"PlayerLevel\": 9}]"}) {
        SCOPED_TRACE(text);
        WriteFile(text);
        const engine::LogCapture log;
        SaveGameController& controller = RestartWithController();
        const std::string userId = controller.SaveGameData().UserID;
        EXPECT_EQ(userId, "");
        EXPECT_FALSE(controller.Hacked());
        EXPECT_TRUE(log.Contains(engine::LogType::Error, "starting a new game"));

        SaveGameData stored;
        // The new record is on disk right after the start, without a save request and before any
        // tutorial was completed.
        ASSERT_TRUE(engine::FromJsonText(FileText(), stored));
        EXPECT_EQ(stored.UserID, userId);
        EXPECT_EQ(stored.HashOfContents, SaveFileDigest(FileText()));
        EXPECT_EQ(stored.PlayerLevel, 1);

        std::string kept;
        ASSERT_TRUE(engine::ReadTextFile(SaveGameController::BadCopyPath(), kept));
        EXPECT_EQ(kept, text) << "the old file is kept beside the new one";

        // The replacement is a sound file: the next run loads it unflagged.
        EXPECT_FALSE(RestartWithController().Hacked());
    }
}

TEST_F(SaveFileTest, FileOfAnOlderAppResetsTheRatingAndPrivacyAnswersInMemory) {
    SaveGameData old;
    old.UIRateGameEnabled = false;
    old.AgeRangeType = UIPrivacyTypes::AgeRangeType::OlderThanThirteen;
    old.CCPAComplianceEnabled = true;
    old.PlayerLevel = 4;
    // The layout matches, so the record is kept; only the app version differs from the running
    // one.
    const std::string text = ValidFileText(old, "0.0.1", "1");
    WriteFile(text);

    SaveGameController& controller = CreateController();
    const SaveGameData& loaded = controller.SaveGameData();
    EXPECT_FALSE(controller.Hacked());
    // The player's progress stays, while the rating and privacy answers go back to their defaults
    // and have to be given again.
    EXPECT_EQ(loaded.PlayerLevel, 4);
    EXPECT_TRUE(loaded.UIRateGameEnabled);
    EXPECT_EQ(loaded.AgeRangeType, UIPrivacyTypes::AgeRangeType::None);
    EXPECT_FALSE(loaded.CCPAComplianceEnabled);
    EXPECT_EQ(FileText(), text);  // until the next write
}

TEST_F(SaveFileTest, FileOfAnotherLayoutIsReplacedByAFreshRecordAndLoadedAgain) {
    SaveGameData old;
    old.UserID = "0123456789abcdef0123456789abcdef";
    old.PlayerLevel = 9;
    // The app version is the running one here, so it is the layout "0" that makes the controller
    // start over.
    WriteFile(ValidFileText(old, std::string(kApplicationVersion), "0"));

    SaveGameController& controller = CreateController("1");
    EXPECT_FALSE(controller.Hacked());
    EXPECT_EQ(controller.SaveGameData().PlayerLevel, 1);
    EXPECT_EQ(controller.SaveGameData().UserID, "");  // the analytics start-up fills it
    SaveGameData stored;
    ASSERT_TRUE(engine::FromJsonText(FileText(), stored));
    EXPECT_EQ(stored.SaveDataVersion, "1");
    EXPECT_EQ(stored.PlayerLevel, 1);
}

TEST_F(SaveFileTest, FileOfAnotherLayoutThatCannotBeReplacedKeepsAFreshRecordInMemory) {
    SaveGameData old;
    old.PlayerLevel = 9;
    const std::string otherLayout = ValidFileText(old, std::string(kApplicationVersion), "0");
    // Edited after stamping, so this text has both a foreign layout and a digest that no longer
    // fits.
    const std::string tampered = ReplaceOnce(otherLayout, "\"PlayerLevel\": 9", "\"PlayerLevel\": 10");

    {
        SCOPED_TRACE("the digest fails too, so the fresh record may not be written");
        WriteFile(tampered);
        SaveGameController& controller = CreateController("1");
        EXPECT_TRUE(controller.Hacked());
        EXPECT_EQ(controller.SaveGameData().PlayerLevel, 1);
        EXPECT_EQ(FileText(), tampered);
    }
    {
        SCOPED_TRACE("the fresh record's write fails");
        WriteFile(otherLayout);
        RestartWorld();
        // Armed after the restart and before the load, so that it strikes while the other layout
        // is being replaced.
        engine::FilesTestHooks::FailNextWriteAfterBytes(10);
        SaveGameController& controller = CreateController("1");
        // A write that fails is no sign of tampering, so the run stays unflagged and plays on with
        // the new record in memory.
        EXPECT_FALSE(controller.Hacked());
        EXPECT_EQ(controller.SaveGameData().PlayerLevel, 1);
        EXPECT_EQ(FileText(), otherLayout);
    }
}

// --- Atomic writes ---------------------------------------------------------------------------

TEST_F(SaveFileTest, WriteThatFailsHalfwayLeavesTheOldFileIntact) {
    SaveGameController& controller = CreateController();
    controller.SaveGameData().PlayerLevel = 3;
    controller.SaveGame(true);
    const std::string before = FileText();

    controller.SaveGameData().PlayerLevel = 4;
    // Failing after half of the old file's length would show a write made in place: the old text
    // would be cut or mixed. It has to be unchanged to the last byte.
    engine::FilesTestHooks::FailNextWriteAfterBytes(before.size() / 2);
    EXPECT_FALSE(controller.WriteGameToFile());
    EXPECT_EQ(FileText(), before);

    SaveGameController& reloaded = RestartWithController();
    EXPECT_FALSE(reloaded.Hacked());
    // Level 4 existed in memory only and went with the restart; the last complete write, level 3,
    // is what loads.
    EXPECT_EQ(reloaded.SaveGameData().PlayerLevel, 3);
}

TEST_F(SaveFileTest, FailedDeferredWriteIsTriedAgainAfterASecond) {
    SaveGameController& controller = CreateController();
    CompleteRoom0Tutorial(controller);
    controller.SaveGame(false);
    engine::FilesTestHooks::FailNextWriteAfterBytes(5);
    const engine::LogCapture log;
    // Steps until the deferred write has met the failure, for 120 frames at most. The failure
    // applies to one write, so the next try can succeed.
    for (int frame = 0; frame < 120 && !log.Contains(engine::LogType::Error, "could not be written");
         ++frame) {
        StepFrames(1);
    }
    ASSERT_TRUE(log.Contains(engine::LogType::Error, "could not be written"));
    EXPECT_FALSE(FileExists());
    // Counted from the failure: after 0.9 seconds no try may have come, and after 0.2 more the
    // one-second wait is over.
    StepSeconds(0.9f);
    EXPECT_FALSE(FileExists()) << "not tried again every frame";
    StepSeconds(0.2f);
    EXPECT_TRUE(FileExists());
}

// A full or read-only disk: every write fails until it is mended. The tries thin out (1, 2, 4,
// ... seconds apart, at most a minute) instead of coming every frame, and the first write after
// the mend goes through.
TEST_F(SaveFileTest, WriteThatKeepsFailingIsTriedAgainWithAGrowingWait) {
    SaveGameController& controller = CreateController();
    CompleteRoom0Tutorial(controller);
    // A folder where the file belongs: no write can replace it.
    ASSERT_TRUE(std::filesystem::create_directory(SaveGameController::SaveFilePath()));
    controller.SaveGame(false);
    const engine::LogCapture log;
    // The first try comes about 1 second in; waits of 1, 2, 4, 8, 16 and 32 then put the next ones
    // near 2, 4, 8, 16, 32 and 64. The last falls on the edge of the time stepped, so the limits
    // allow for it to be missed. A try on every frame would go far beyond 7.
    StepSeconds(64.0f);
    const std::vector<engine::LoggedMessage> messages = log.Messages();
    const auto failures =
        std::count_if(messages.begin(), messages.end(), [](const engine::LoggedMessage& entry) {
            return entry.type == engine::LogType::Error &&
                   entry.text.find("could not be written") != std::string::npos;
        });
    // Tries after about 1, 2, 4, 8, 16 and 32 seconds of waiting, after the first delay.
    EXPECT_GE(failures, 5);
    EXPECT_LE(failures, 7);

    std::filesystem::remove(SaveGameController::SaveFilePath());
    // One second longer than the longest wait, so a try falls into this span wherever the current
    // wait began.
    StepSeconds(61.0f);
    EXPECT_TRUE(FileExists()) << "the wait never grows past a minute";
}

TEST_F(SaveFileTest, TemporariesOfWritesThatDiedHalfwayAreRemovedAtStart) {
    const std::filesystem::path dataFolder =
        std::filesystem::path(SaveGameController::SaveFilePath()).parent_path();
    std::filesystem::create_directories(dataFolder / "services");
    const std::string ownProcess = std::to_string(::getpid());
    // A name counts as a leftover when ".tmp-" is followed by a process number and a second
    // number. "notes.tmp-old" has neither and "tmp-12-" lacks the second, so both stay. The entry
    // in "services" shows that folders below are searched too.
    const struct {
        std::filesystem::path path;
        bool leftOver;
    } files[] = {
        {dataFolder / "GameData.dat.tmp-999999999-0", true},
        {dataFolder / "Preferences.json.tmp-12-7", true},
        {dataFolder / "services" / "remote_cache.json.tmp-31-2", true},
        // This process's own may be a write in flight.
        {dataFolder / ("GameData.dat.tmp-" + ownProcess + "-3"), false},
        {dataFolder / "notes.tmp-old", false},
        {dataFolder / "GameData.dat.tmp-12-", false},
    };
    for (const auto& file : files) {
        ASSERT_TRUE(engine::WriteTextFile(file.path, "half"));
    }
    const engine::LogCapture log;
    CreateController();
    for (const auto& file : files) {
        EXPECT_EQ(engine::FileExists(file.path), !file.leftOver) << file.path;
    }
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "GameData.dat.tmp-999999999-0"));
}

// --- Deferred saving -------------------------------------------------------------------------

TEST_F(SaveFileTest, UnforcedSavesAreDroppedUntilRoom0TutorialIsComplete) {
    SaveGameController& controller = CreateController();
    controller.SaveGame(false);
    // A negative result means that no file appeared within the three seconds.
    EXPECT_LT(SecondsUntilWrite(3.0), 0.0);

    // A forced save passes the gate although the tutorial is still open.
    controller.SaveGame(true);
    EXPECT_TRUE(FileExists());
}

TEST_F(SaveFileTest, StoringTheCompletedRoom0TutorialIsTheFirstAcceptedRequest) {
    SaveGameController& controller = CreateController();
    TutorialSaveData done;
    done.TutorialCompleted = true;
    // No save is requested by the test itself; storing the completed tutorial does that, and by
    // then the gate is already open.
    controller.SaveGameData().WorldData.SaveTutorialData(RoomType::Room0, done);
    const double seconds = SecondsUntilWrite(3.0);
    EXPECT_GT(seconds, 0.95);
    EXPECT_LT(seconds, 1.1);
}

TEST_F(SaveFileTest, RequestsWhileArmedKeepTheFirstDeadline) {
    SaveGameController& controller = CreateController();
    CompleteRoom0Tutorial(controller);
    controller.SaveGame(false);
    const double start = engine::Time::UnscaledTime();
    double written = -1.0;
    // A request every 0.2 seconds never leaves a full second of quiet. If each one started the
    // delay again, no write would come and the result would stay at -1. The steps of 0.2 are also
    // why the upper limit is 1.25.
    while (written < 0.0 && engine::Time::UnscaledTime() - start < 3.0) {
        StepSeconds(0.2f);
        controller.SaveGame(false);
        if (FileExists())
            written = engine::Time::UnscaledTime() - start;
    }
    // Requests coming faster than the delay do not push the write back.
    EXPECT_GT(written, 0.95);
    EXPECT_LT(written, 1.25);
}

TEST_F(SaveFileTest, SteadyStreamOfRequestsWritesOnceADelayAfterEachFirstRequest) {
    SaveGameController& controller = CreateController();
    CompleteRoom0Tutorial(controller);
    std::vector<double> writes;
    const double start = engine::Time::UnscaledTime();
    while (engine::Time::UnscaledTime() - start < 10.0) {
        controller.SaveGame(false);
        StepSeconds(0.5f);
        if (FileExists()) {
            writes.push_back(engine::Time::UnscaledTime() - start);
            // Removing the file makes the next write visible.
            engine::RemoveFile(SaveGameController::SaveFilePath());
        }
    }
    // After a write the next request may be up to 0.5 seconds away, and its delay takes 1 more.
    // That gives at most about 1.5 between writes and room for more than four in ten seconds.
    ASSERT_GE(writes.size(), 4u);
    EXPECT_NEAR(writes[0], 1.0, 0.55);
    for (std::size_t i = 1; i < writes.size(); ++i)
        EXPECT_LE(writes[i] - writes[i - 1], 1.6) << "write " << i;
}

TEST_F(SaveFileTest, DeferredSaveWaitsWhileTimeStandsStill) {
    SaveGameController& controller = CreateController();
    CompleteRoom0Tutorial(controller);
    controller.SaveGame(false);
    // The delay runs on scaled time, so a scale of 0 holds the request back without dropping it.
    engine::Time::SetTimeScale(0.0f);
    EXPECT_LT(SecondsUntilWrite(15.0), 0.0);
    engine::Time::SetTimeScale(1.0f);
    const double seconds = SecondsUntilWrite(3.0);
    // Nearly the whole second is still left after time resumes: the 15 seconds of standing still
    // did not count towards it.
    EXPECT_GT(seconds, 0.95);
    EXPECT_LT(seconds, 1.1);
}

TEST_F(SaveFileTest, PendingSaveIsWrittenAtOnceWhenTheAppPausesOrQuits) {
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "pause");
        RestartWorld();
        // The file of the first pass has to go, or it would satisfy the last check of the second.
        engine::RemoveFile(SaveGameController::SaveFilePath());
        SaveGameController& controller = CreateController();
        CompleteRoom0Tutorial(controller);
        controller.SaveGame(false);
        // Shows that the request is still waiting, so the file found below was written by the
        // pause or quit event.
        EXPECT_FALSE(FileExists());
        if (quit) {
            world().SendApplicationQuit();
        } else {
            world().SendApplicationPause(true);
        }
        EXPECT_TRUE(FileExists());
    }
}

TEST_F(SaveFileTest, RequestsWhilePausedAreWrittenAtOnceAndDeferredAgainAfterResuming) {
    SaveGameController& controller = CreateController();
    CompleteRoom0Tutorial(controller);
    world().SendApplicationPause(true);
    EXPECT_FALSE(FileExists());  // nothing was pending
    controller.SaveGame(false);  // e.g. the play session ending after the save controller heard of the pause
    EXPECT_TRUE(FileExists());

    engine::RemoveFile(SaveGameController::SaveFilePath());
    world().SendApplicationPause(false);
    controller.SaveGame(false);
    // Resuming brings the delay back, so the same call that wrote at once while paused now only
    // arms a write.
    EXPECT_FALSE(FileExists());
    EXPECT_GT(SecondsUntilWrite(3.0), 0.9);
}

TEST_F(SaveFileTest, AnalyticsMakesNoUserIdBeforeTheAgeGateForAChildOrAfterARefusal) {
    SaveGameController& controller = CreateController();
    world().BeginBatch();
    auto* analytics = engine::GameObject::Create("Analytics")->AddComponent<FirebaseController>();
    world().EndBatch();
    using Age = UIPrivacyTypes::AgeRangeType;
    // Age not yet asked, too young, and old enough but refused: in none of these may an id be
    // made. The last pair shows that age alone is not enough.
    for (const auto& [age, refused] :
         {std::pair{Age::None, false}, std::pair{Age::YoungerThanThirteen, false},
          std::pair{Age::OlderThanThirteen, true}}) {
        controller.SaveGameData().AgeRangeType = age;
        controller.SaveGameData().CCPAComplianceEnabled = refused;
        analytics->OnAnalyticsReady();
        // The frame gives work handed to the main thread the chance to run, so an id made late
        // would be seen as well.
        StepFrames(1);
        EXPECT_EQ(controller.SaveGameData().UserID, "") << static_cast<int>(age) << " refused " << refused;
    }
}

TEST_F(SaveFileTest, PausingDoesNotLiftTheTutorialGateOrTheHackedFlag) {
    SaveGameController& controller = CreateController();
    world().SendApplicationPause(true);
    controller.SaveGame(false);
    EXPECT_FALSE(FileExists());

    // From here on the gate is open, which leaves the flag as the one reason why neither the
    // request nor the quit writes.
    CompleteRoom0Tutorial(controller);
    controller.SetHacked(true);
    controller.SaveGame(false);
    world().SendApplicationQuit();
    EXPECT_FALSE(FileExists());
}

// --- Threads ---------------------------------------------------------------------------------

TEST_F(SaveFileTest, AnalyticsStartUpOnAWorkerThreadReachesTheSaveThroughTheMainThread) {
    SaveGameController& controller = CreateController();
    // The save that follows the new id is not forced; with the tutorial open it would be dropped
    // and the last check would fail.
    CompleteRoom0Tutorial(controller);
    controller.SaveGameData().UserID.clear();
    // A player of thirteen or more who allowed the use of personal data.
    controller.SaveGameData().AgeRangeType = UIPrivacyTypes::AgeRangeType::OlderThanThirteen;
    world().BeginBatch();
    auto* analytics = engine::GameObject::Create("Analytics")->AddComponent<FirebaseController>();
    world().EndBatch();

    std::thread worker([analytics] { analytics->OnAnalyticsReady(); });
    // Joined before anything is checked, so the record is not read while the worker still runs.
    worker.join();
    EXPECT_EQ(controller.SaveGameData().UserID, "");  // untouched off the main thread
    // The worker left one task in the queue, and the frame stepped below carries it out.
    EXPECT_EQ(engine::MainThread::Pending(), 1u);

    StepFrames(1);
    const std::string userId = controller.SaveGameData().UserID;
    EXPECT_TRUE(IsUserId(userId));
    EXPECT_GT(SecondsUntilWrite(3.0), 0.9);
}

TEST_F(SaveFileTest, SaveRequestFromAnotherThreadIsCarriedToTheMainThread) {
    SaveGameController& controller = CreateController();
    // Even a forced save is not written on the calling thread; the request waits for the main
    // thread's next frame.
    std::thread worker([&controller] { controller.SaveGame(true); });
    worker.join();
    EXPECT_FALSE(FileExists());
    StepFrames(1);
    EXPECT_TRUE(FileExists());
}

TEST_F(SaveFileTest, DuplicateControllerDestroysItselfAndKeepsTheFirstRecord) {
    SaveGameController& first = CreateController();
    first.SaveGameData().PlayerLevel = 12;
    world().BeginBatch();
    // Held in a Ref and not as a pointer, because a Ref turns false once its component is
    // destroyed, which is what the test asks for.
    const engine::Ref<SaveGameController> second =
        engine::GameObject::Create("SaveGame")->AddComponent<SaveGameController>();
    world().EndBatch();
    // The second controller is gone after this frame, and Instance still returns the first with
    // its level 12.
    StepFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(SaveGameController::Instance(), &first);
    EXPECT_EQ(SaveGameController::Instance()->SaveGameData().PlayerLevel, 12);
}

}  // namespace
