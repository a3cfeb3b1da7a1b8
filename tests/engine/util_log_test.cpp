/*
 * Tests how a log message reaches its two outlets: registered callbacks, and an echo on stderr
 * with its own switch and minimum level. LogCapture stands in for a listener, while gtest's stderr
 * capture shows the echoed text. Callbacks and echo settings are shared by the whole process, so a
 * test that adds a callback by hand removes it again, and the fixture restores the echo.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/util/Log.h"
#include "engine/util/LogCapture.h"

namespace engine {
namespace {

// Restores the echo settings other tests expect.
class LogTest : public ::testing::Test {
protected:
    void TearDown() override {
        Log::SetEchoToStderr(true);
        Log::SetMinimumEchoLevel(LogType::Log);
    }
};

TEST_F(LogTest, CallbacksReceiveTypeTextAndStack) {
    const LogCapture log;
    Log::Info("info");
    Log::Warning("warning");
    Log::Error("error");
    Log::Exception("exception");
    Log::Write(LogType::Assert, "assert", "at frame 1");

    const std::vector<LoggedMessage> messages = log.Messages();
    ASSERT_EQ(messages.size(), 5u);
    const LogType expected[] = {LogType::Log, LogType::Warning, LogType::Error, LogType::Exception,
                                LogType::Assert};
    const char* texts[] = {"info", "warning", "error", "exception", "assert"};
    for (std::size_t i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(messages[i].type, expected[i]) << i;
        EXPECT_EQ(messages[i].text, texts[i]) << i;
    }
    EXPECT_EQ(messages[4].stack, "at frame 1");
}

TEST_F(LogTest, ACallbackThatLogsDoesNotRecurse) {
    int calls = 0;
    const int id = Log::AddCallback([&calls](std::string_view text, std::string_view, LogType) {
        ++calls;
        // Logging from inside a callback would call the same callback again without end if nested
        // messages were passed on. They go to stderr only, so calls stays at 1.
        Log::Error(std::string("seen: ") + std::string(text));
    });
    ::testing::internal::CaptureStderr();
    Log::Info("outer");
    const std::string echoed = ::testing::internal::GetCapturedStderr();
    // The lambda refers to the local calls, so it must be gone before this function returns.
    Log::RemoveCallback(id);

    EXPECT_EQ(calls, 1);
    EXPECT_NE(echoed.find("seen: outer"), std::string::npos) << "the nested message still reaches stderr";
}

TEST_F(LogTest, RemovedCallbacksHearNothingMore) {
    int calls = 0;
    const int id = Log::AddCallback([&calls](std::string_view, std::string_view, LogType) { ++calls; });
    Log::Info("one");
    Log::RemoveCallback(id);
    Log::Info("two");
    EXPECT_EQ(calls, 1);
}

TEST_F(LogTest, ACallbackMayRemoveItselfWhileBeingCalled) {
    int calls = 0;
    // Declared ahead of the lambda, which captures it by reference and reads it only when called.
    // By then AddCallback has returned and the real id is stored.
    int id = 0;
    id = Log::AddCallback([&](std::string_view, std::string_view, LogType) {
        ++calls;
        Log::RemoveCallback(id);
    });
    Log::Info("one");
    Log::Info("two");
    EXPECT_EQ(calls, 1);
}

TEST_F(LogTest, AThrowingCallbackDoesNotStopTheOthers) {
    // Registered before the capture, so if callbacks run in order of registration the throw comes
    // first and the capture still has to hear the message.
    const int id =
        Log::AddCallback([](std::string_view, std::string_view, LogType) { throw std::runtime_error("x"); });
    const LogCapture log;
    ::testing::internal::CaptureStderr();
    Log::Info("message");
    ::testing::internal::GetCapturedStderr();
    Log::RemoveCallback(id);
    // Exactly one: the exception from the other callback does not reach the listeners as a message
    // of its own.
    EXPECT_EQ(log.Messages().size(), 1u);
}

TEST_F(LogTest, MessagesFromWorkerThreadsAllArrive) {
    const LogCapture log;
    // Keeps 400 lines out of the test output; the capture still counts them.
    Log::SetEchoToStderr(false);
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([] {
            for (int i = 0; i < 100; ++i) {
                Log::Info("worker");
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    // Counted after every join, so all 4 x 100 messages have been sent.
    EXPECT_EQ(log.Count(LogType::Log), 400u);
}

TEST_F(LogTest, EchoCarriesALevelPrefixAndHonoursTheSettings) {
    Log::SetMinimumEchoLevel(LogType::Warning);
    ::testing::internal::CaptureStderr();
    Log::Info("quiet");
    Log::Warning("loud");
    // The stack follows the text on lines of its own, without a prefix, and a newline is added at
    // the end.
    Log::Write(LogType::Exception, "failure", "frame 1\nframe 2");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "[Warning] loud\n[Exception] failure\nframe 1\nframe 2\n");

    Log::SetEchoToStderr(false);
    // Created after the echo checks, so it counts only the message below.
    const LogCapture log;
    ::testing::internal::CaptureStderr();
    Log::Error("silent");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(log.Count(LogType::Error), 1u) << "callbacks still hear it";
}

}  // namespace
}  // namespace engine
