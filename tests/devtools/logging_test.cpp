/*
 * Follows log messages from the Debug calls to the engine log and to a file that keeps only the
 * newest lines. The trimming is checked first as a plain text function; the other tests run it
 * through an object with two components, one that writes the file and one that copies engine
 * exceptions into it. Messages gather in memory and are written at the end of a frame, so a test
 * logs, steps a frame and then reads the file. The object has to exist before the first message,
 * or no file is written.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "devtools/logging/Debug.h"
#include "devtools/logging/DebugException.h"
#include "devtools/logging/DebugFile.h"
#include "devtools/logging/RollingLogText.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/util/Files.h"
#include "engine/util/LogCapture.h"
#include "support/WorldFixture.h"

namespace {

std::string Lines(int first, int last) {
    std::string text;
    for (int i = first; i <= last; ++i) {
        text += "line " + std::to_string(i) + "\n";
    }
    return text;
}

TEST(RollingLogText, KeepsTheNewestLinesCountingEveryLineOfAMessage) {
    struct Case {
        const char* what;
        std::string existing;
        std::string entry;
        std::size_t maxLines;
        std::string expected;
    };
    const Case cases[] = {
        {"no file yet", "", "new", 15, "new\n"},
        {"room left", Lines(1, 3), "new", 15, Lines(1, 3) + "new\n"},
        {"full: the oldest goes", Lines(1, 15), "new", 15, Lines(2, 15) + "new\n"},
        {"over full: the newest stay", Lines(1, 20), "new", 15, Lines(7, 20) + "new\n"},
        {"limit of one", Lines(1, 1), "new", 1, "new\n"},
        {"a message of three lines", Lines(1, 14), "a\nb\nc", 15, Lines(3, 14) + "a\nb\nc\n"},
        {"a message longer than the limit", Lines(1, 5), Lines(1, 20), 15, Lines(6, 20)},
        {"a file without a final line break", "old", "new", 15, "old\nnew\n"},
        {"an empty message", Lines(1, 2), "", 15, Lines(1, 2) + "\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppendKeepingNewestLines(c.existing, c.entry, c.maxLines), c.expected) << c.what;
    }
}

class LoggingTest : public engine::test::WorldFixture {
protected:
    // The default of 15 is the number of lines the file tests below count on.
    engine::GameObject& CreateLogObject(int maxMessages = 15) {
        world().BeginBatch();
        engine::GameObject* object = engine::GameObject::Create("Debug");
        object->AddComponent<DebugFile>()->_maxMessages = maxMessages;
        object->AddComponent<DebugException>();
        world().EndBatch();
        return *object;
    }

    // The file as written at the end of the next frame.
    std::vector<std::string> SavedLines() {
        StepFrames(1);
        return FileLines();
    }

    // Reads the file as it is now, without stepping a frame, so a test can also show that nothing
    // has been written yet. A missing file gives no lines.
    static std::vector<std::string> FileLines() {
        std::string text;
        engine::ReadTextFile(DebugFile::FilePath(), text);
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find('\n', start);
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return lines;
    }

    static bool EndsWith(const std::string& text, const std::string& suffix) {
        // The size is compared first because the subtraction would wrap around for a text shorter
        // than the suffix. Tests compare endings, so what a line has before its level is left
        // open.
        return text.size() >= suffix.size() &&
               text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
    }
};

TEST_F(LoggingTest, EachLevelReachesTheEngineLogAndTheFile) {
    CreateLogObject();
    const engine::LogCapture log;
    Debug::Log("hello");
    // A number is accepted as a message and is expected as its digits in both places.
    Debug::LogWarning(42);
    Debug::LogError(std::string("broken"));

    EXPECT_TRUE(log.Contains(engine::LogType::Log, "hello"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "42"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "broken"));
    const std::vector<std::string> lines = SavedLines();
    // ASSERT stops the test here on a wrong count, before the indexing below could read past the
    // end.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(EndsWith(lines[0], " - Log: hello")) << lines[0];
    EXPECT_TRUE(EndsWith(lines[1], " - LogWarning: 42")) << lines[1];
    EXPECT_TRUE(EndsWith(lines[2], " - LogError: broken")) << lines[2];
}

TEST_F(LoggingTest, SortingOverflowErrorsAreSwallowedButNotOtherLevels) {
    CreateLogObject();
    const engine::LogCapture log;
    const std::string overflow = std::string(Debug::kSortingOverflow) + " exceeded: 70000";
    Debug::LogError(overflow);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
    EXPECT_FALSE(engine::FileExists(DebugFile::FilePath()));

    Debug::LogWarning(overflow);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "exceeded: 70000"));
    // The single line is the warning's. Had the swallowed error been kept for the file, this frame
    // would have written two.
    EXPECT_EQ(SavedLines().size(), 1u);
    Debug::LogError("Some " + overflow);  // only a message that begins with it
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
}

TEST_F(LoggingTest, FileKeepsTheNewestFifteenLinesAcrossMessages) {
    CreateLogObject();
    for (int i = 1; i <= 20; ++i) {
        Debug::Log("message " + std::to_string(i));
    }
    // Makes 22 lines in all, of which the newest 15 are messages 8 to 20 and the two lines of this
    // one.
    Debug::Log("first\nsecond");
    const std::vector<std::string> lines = SavedLines();
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_TRUE(EndsWith(lines[0], "message 8")) << lines[0];
    EXPECT_TRUE(EndsWith(lines[13], " - Log: first")) << lines[13];
    // Compared as a whole: a continuation line is written without a level in front.
    EXPECT_EQ(lines[14], "second");
}

TEST_F(LoggingTest, TheFileIsReadOnceAndWrittenOnceAFrameKeepingTheLastRunsNewestLines) {
    ASSERT_TRUE(engine::WriteTextFile(DebugFile::FilePath(), Lines(1, 10)));
    CreateLogObject();
    // Has to come before the outside write below, so that the ten earlier lines are already in
    // memory by then.
    Debug::Log("message 1");
    // Lines are kept in memory: what happens to the file meanwhile is not read back.
    ASSERT_TRUE(engine::WriteTextFile(DebugFile::FilePath(), "written by someone else\n"));
    for (int i = 2; i <= 10; ++i) {
        Debug::Log("message " + std::to_string(i));
    }
    EXPECT_EQ(FileLines(), (std::vector<std::string>{"written by someone else"})) << "no write per line";

    const std::vector<std::string> lines = SavedLines();
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[0], "line 6");
    EXPECT_EQ(lines[4], "line 10");
    EXPECT_TRUE(EndsWith(lines[5], " - Log: message 1")) << lines[5];
    EXPECT_TRUE(EndsWith(lines[14], " - Log: message 10")) << lines[14];

    ASSERT_TRUE(engine::WriteTextFile(DebugFile::FilePath(), "untouched\n"));
    StepFrames(1);
    EXPECT_EQ(FileLines(), (std::vector<std::string>{"untouched"}))
        << "a frame without messages writes nothing";
}

TEST_F(LoggingTest, AFullDiskLeavesTheEarlierLinesInTheFile) {
    ASSERT_TRUE(engine::WriteTextFile(DebugFile::FilePath(), Lines(1, 3)));
    CreateLogObject();
    Debug::Log("message 1");
    // Set after the message and before the frame, so the failure hits the write at the end of that
    // frame.
    engine::FilesTestHooks::FailNextWriteAfterBytes(0);
    EXPECT_EQ(SavedLines(), (std::vector<std::string>{"line 1", "line 2", "line 3"}));
    // Cleared so that neither the next write here nor a later test meets the failure.
    engine::FilesTestHooks::ClearFailure();

    Debug::Log("message 2");
    const std::vector<std::string> lines = SavedLines();
    // Three earlier lines and both messages: the one whose write failed was kept in memory and is
    // written with the next.
    ASSERT_EQ(lines.size(), 5u) << "the next write has every line";
    EXPECT_TRUE(EndsWith(lines[4], " - Log: message 2")) << lines[4];
}

TEST_F(LoggingTest, WithoutALogFileAtTheFirstMessageTheFileIsNeverWritten) {
    const engine::LogCapture log;
    // This message finds no log file, and that settles it for the rest of the run: the object
    // created next gets nothing, not even the later message.
    Debug::Log("early");
    CreateLogObject();
    Debug::Log("later");
    StepFrames(1);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "later"));
    EXPECT_FALSE(engine::FileExists(DebugFile::FilePath()));
}

TEST_F(LoggingTest, DisabledLogFileDropsMessagesThatTheEngineLogStillGets) {
    engine::GameObject& object = CreateLogObject();
    // The component is there at the first message, unlike in the test above, so the missing file
    // comes from its being switched off.
    object.GetComponent<DebugFile>()->SetEnabled(false);
    const engine::LogCapture log;
    Debug::Log("quiet");
    StepFrames(1);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "quiet"));
    EXPECT_FALSE(engine::FileExists(DebugFile::FilePath()));
}

TEST_F(LoggingTest, ExceptionsAreCopiedWithTheFirstFrameOfTheirTrace) {
    CreateLogObject();
    engine::Log::Exception("not a Debug message");  // no trace: the second line is empty
    // The trace has two frames. Only the first is copied, and it is cut before " at ", which
    // leaves "Room.Load()".
    engine::Log::Write(engine::LogType::Exception, "boom",
                       "Room.Load() at room.cpp:12\nWorld.Step() at world.cpp:3");
    engine::Log::Error("an engine error is not copied");
    const std::vector<std::string> lines = SavedLines();
    // Two exceptions give two lines each, the message and the first frame; the plain engine error
    // adds none.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(EndsWith(lines[0], " - LogException: not a Debug message")) << lines[0];
    EXPECT_TRUE(EndsWith(lines[1], " - LogException: ")) << lines[1];
    EXPECT_TRUE(EndsWith(lines[2], " - LogException: boom")) << lines[2];
    EXPECT_TRUE(EndsWith(lines[3], " - LogException: Room.Load()")) << lines[3];
}

class BrokenView : public engine::Component {
    HOPLIN_COMPONENT(BrokenView)
public:
    // Throws in each update, so the single frame stepped by SavedLines is enough to produce the
    // message and write it.
    void Update() override { throw std::runtime_error("no sprite"); }
};

TEST_F(LoggingTest, AnExceptionOfAComponentCallbackReachesTheFileWithItsTypeAndObject) {
    CreateLogObject();
    engine::GameObject::Create("Door")->AddComponent<BrokenView>();
    const std::vector<std::string> lines = SavedLines();
    // The number of lines is left open; only the first one, the message, matters here.
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(EndsWith(lines[0], " - LogException: Update of BrokenView on 'Door' failed: no sprite"))
        << lines[0];
}

TEST_F(LoggingTest, ExceptionsOfOtherThreadsAreCopiedOnTheMainThread) {
    CreateLogObject();
    std::thread worker([] { engine::Log::Write(engine::LogType::Exception, "worker failed", "Job.Run()"); });
    // Joined first, so the exception has surely been logged before the file is looked at.
    worker.join();
    EXPECT_FALSE(engine::FileExists(DebugFile::FilePath()));
    StepFrames(1);
    // The message and its one frame, written once the main thread has stepped.
    EXPECT_EQ(FileLines().size(), 2u);
}

TEST_F(LoggingTest, DestroyedExceptionCopierLeavesTheEngineLog) {
    engine::GameObject& object = CreateLogObject();
    world().Destroy(&object);
    // Gives the destruction a frame to finish before the exception is logged; the second step
    // gives a write the chance to happen.
    StepFrames(1);
    engine::Log::Exception("after the copier is gone");
    StepFrames(1);
    EXPECT_FALSE(engine::FileExists(DebugFile::FilePath()));
}

}  // namespace
