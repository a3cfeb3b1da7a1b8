// Analytics: the readiness check completes on a real worker thread; events are kept in memory
// and appended to services/analytics.jsonl.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "ServicesFixture.h"
#include "engine/util/LogCapture.h"
#include "engine/util/MainThreadQueue.h"
#include "platform/LocalAnalytics.h"
#include "platform/ServicePaths.h"

namespace platform::test {
namespace {

// Exercises the local analytics on both sides of its thread boundary: the readiness check answers
// on a worker, while calls such as LogEvent belong on the main thread. Tests that wait for a check
// share an atomic flag with its handler and step frames until the flag is set. Events are then
// read back from memory or from the log file.
class AnalyticsLocal : public ServicesFixture {
protected:
    LocalAnalytics& analytics() { return *services().localAnalytics(); }
};

TEST_F(AnalyticsLocal, TheReadinessCheckAnswersOnAWorkerThreadAndTheHandOffArrivesAtTheDrain) {
    std::atomic<bool> answered{false};
    // Starts as true so that false can come only from the handler having run on another thread.
    std::atomic<bool> onMainThread{true};
    DependencyCheckResult seen;
    bool continued = false;
    analytics().CheckAndFixDependencies([&](const DependencyCheckResult& result) {
        onMainThread = engine::MainThread::IsMainThread();
        // The result is copied into the posted work, which runs after the handler has returned.
        // That work runs on the main thread, so seen and continued need no atomics.
        engine::MainThread::Post([&, result] {
            seen = result;
            continued = true;
        });
        // Set after Post, so once the test sees the flag the work is already queued and two frames
        // are enough for it to arrive.
        answered = true;
    });
    ASSERT_TRUE(StepUntil([&] { return answered.load(); }));
    EXPECT_FALSE(onMainThread.load());
    ASSERT_TRUE(StepUntil([&] { return continued; }, 2));
    EXPECT_EQ(seen.outcome, DependencyCheckResult::Outcome::Completed);
    EXPECT_EQ(seen.status, DependencyStatus::Available);
}

TEST_F(AnalyticsLocal, CallsWithoutTheHandOffAreReportedAsErrors) {
    engine::LogCapture log;
    std::atomic<bool> answered{false};
    analytics().CheckAndFixDependencies([&](const DependencyCheckResult&) {
        // Calls straight from the worker instead of posting first. The call is counted and logged
        // as an error rather than bringing the process down.
        analytics().SetUserId("from-worker");
        answered = true;
    });
    ASSERT_TRUE(StepUntil([&] { return answered.load(); }));
    EXPECT_EQ(analytics().OffMainThreadCalls(), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "SetUserId was called off the main thread"));
}

TEST_F(AnalyticsLocal, ScriptedChecksFaultReportAStatusOrCancel) {
    struct Case {
        const char* name;
        std::function<void(LocalAnalytics::Scripts&)> script;
        DependencyCheckResult::Outcome outcome;
        DependencyStatus status;
    };
    // The faulted and cancelled cases still carry the status Available, so a caller has to look at
    // the outcome before it believes the status.
    const std::vector<Case> cases = {
        {"faulted", [](auto& s) { s.dependencyCheck.Push(Outcome::Failure("no play services")); },
         DependencyCheckResult::Outcome::Faulted, DependencyStatus::Available},
        {"missing", [](auto& s) { s.status = DependencyStatus::UnavailableMissing; },
         DependencyCheckResult::Outcome::Completed, DependencyStatus::UnavailableMissing},
        {"cancelled", [](auto& s) { s.cancel = true; }, DependencyCheckResult::Outcome::Cancelled,
         DependencyStatus::Available},
    };
    for (const Case& c : cases) {
        // A new instance per case keeps one case's script, such as cancel, from reaching the next.
        LocalAnalytics fake(ServicePaths::AnalyticsLog());
        c.script(fake.Script());
        std::atomic<bool> answered{false};
        DependencyCheckResult result;
        fake.CheckAndFixDependencies([&](const DependencyCheckResult& r) {
            result = r;
            // The flag is set after the result is written; the atomic store makes the plain struct
            // readable on the main thread once the flag is seen.
            answered = true;
        });
        ASSERT_TRUE(StepUntil([&] { return answered.load(); })) << c.name;
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        EXPECT_EQ(result.status, c.status) << c.name;
    }
}

TEST_F(AnalyticsLocal, ACheckThatNeverAnswersOrIsStillWaitingDoesNotHoldUpShutdown) {
    auto fake = std::make_unique<LocalAnalytics>(ServicePaths::AnalyticsLog());
    // The scripted success would come after 30 seconds, so the worker is still waiting when the
    // object is destroyed.
    fake->Script().dependencyCheck.Push(Outcome::Success(30.0));
    std::atomic<bool> answered{false};
    fake->CheckAndFixDependencies([&](const DependencyCheckResult&) { answered = true; });
    // Measured on the real clock, since the worker's wait does not depend on stepped frames. A
    // destructor that sat out the 30 seconds would break the 5 second bound.
    const auto started = std::chrono::steady_clock::now();
    fake.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    // The handler captures a local of this test, so it must not be called once the object is gone.
    EXPECT_FALSE(answered.load());
}

TEST_F(AnalyticsLocal, EventsKeepTheirTypedParametersInMemoryAndInTheLogFile) {
    analytics().SetUserId("user-1");
    analytics().SetUserProperty("tier", "gold");
    analytics().LogEvent("game_launched");
    analytics().LogEvent(
        "mission_complete",
        {{"mission_id", std::string("m1")}, {"count", std::int64_t{9000000000}}, {"time", 12.5}});
    const std::vector<RecordedEvent> events = analytics().Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].userId, "user-1");
    // 9000000000 does not fit in 32 bits, and std::get throws if the value was stored as another
    // type, so this line checks both width and type.
    EXPECT_EQ(std::get<std::int64_t>(events[1].parameters[1].value), 9000000000);
    EXPECT_EQ(analytics().UserProperties().at("tier"), "gold");

    // The file is read while the service is still running, so a line must have reached the disk by
    // the time LogEvent returns.
    std::ifstream file(ServicePaths::AnalyticsLog());
    std::vector<engine::Json> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(engine::Json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "game_launched");
    EXPECT_EQ(lines[1]["parameters"],
              engine::Json::parse(R"({"mission_id":"m1","count":9000000000,"time":12.5})"));
    EXPECT_EQ(lines[1]["userId"], "user-1");
}

TEST_F(AnalyticsLocal, EventsBeyondTheLimitsAreWarnedAbout) {
    engine::LogCapture log;
    // A name of 41 characters and a text value of 101 each give one warning; the value of exactly
    // 100 gives none, making two in all.
    analytics().LogEvent(std::string(41, 'e'));
    analytics().LogEvent("ok", {{"text", std::string(101, 't')}});
    analytics().LogEvent("fine", {{"text", std::string(100, 't')}});
    EXPECT_EQ(log.Count(engine::LogType::Warning), 2u);
}

TEST_F(AnalyticsLocal, EventsAreKeptOfflineAsTheSdkBuffersThem) {
    // Changes the fixture's own settings, which RestartServices passes on unchanged. The restart
    // is needed because the mode is chosen when services start.
    settings().services = "offline";
    RestartServices();
    services().analytics().LogEvent("game_launched");
    EXPECT_EQ(services().localAnalytics()->EventNames(), std::vector<std::string>{"game_launched"});
}

}  // namespace
}  // namespace platform::test
