/*
 * Tests the queue that carries work from any thread to the main thread, where Drain runs it. The
 * tests post items, join the workers that posted them and then drain, so the results do not depend
 * on timing. The test thread itself counts as the main thread.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/util/LogCapture.h"
#include "engine/util/MainThreadQueue.h"

namespace engine {
namespace {

class MainThreadTest : public ::testing::Test {
protected:
    // The queue outlives a single test, so it is emptied on both sides; otherwise leftover items
    // would upset the Pending counts.
    void SetUp() override { MainThread::Drain(); }
    void TearDown() override { MainThread::Drain(); }
};

TEST_F(MainThreadTest, WorkPostedFromAWorkerRunsAtTheNextDrain) {
    bool ranOnMainThread = false;
    std::thread worker([&] { MainThread::Post([&] { ranOnMainThread = MainThread::IsMainThread(); }); });
    worker.join();

    EXPECT_EQ(MainThread::Pending(), 1u);
    EXPECT_FALSE(ranOnMainThread);
    MainThread::Drain();
    EXPECT_TRUE(ranOnMainThread);
    EXPECT_EQ(MainThread::Pending(), 0u);
}

TEST_F(MainThreadTest, ManyWorkersPostingConcurrentlyLoseNothing) {
    constexpr int kWorkers = 8;
    constexpr int kPostsEach = 500;
    // A plain int is enough, because the workers only post the increments and Drain runs them all
    // on this thread. The total must be 8 x 500 = 4000.
    int ran = 0;
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&ran] {
            for (int i = 0; i < kPostsEach; ++i) {
                MainThread::Post([&ran] { ++ran; });
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    MainThread::Drain();
    EXPECT_EQ(ran, kWorkers * kPostsEach);
}

TEST_F(MainThreadTest, AThrowingItemIsLoggedAndTheRestStillRun) {
    const LogCapture log;
    std::vector<int> order;
    MainThread::Post([&] { order.push_back(1); });
    MainThread::Post([] { throw std::runtime_error("boom"); });
    // Not a std::exception, so a handler for that type alone would let it escape from Drain and
    // the last item would never run.
    MainThread::Post([] { throw 42; });
    MainThread::Post([&] { order.push_back(2); });
    MainThread::Drain();

    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(log.Count(LogType::Exception), 2u);
    EXPECT_TRUE(log.Contains(LogType::Exception, "boom"));
}

TEST_F(MainThreadTest, WorkPostedDuringDrainWaitsForTheNextDrain) {
    int inner = 0;
    // Work posted by a running item waits a round, so an item that posts itself again cannot keep
    // one Drain going forever.
    MainThread::Post([&] { MainThread::Post([&] { ++inner; }); });
    MainThread::Drain();
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(MainThread::Pending(), 1u);
    MainThread::Drain();
    EXPECT_EQ(inner, 1);
}

TEST_F(MainThreadTest, DrainOffTheMainThreadRunsNothing) {
    const LogCapture log;
    bool ran = false;
    MainThread::Post([&] { ran = true; });
    // Starts as true so that the check below passes only if the worker really stored false.
    bool workerIsMain = true;
    std::thread worker([&] {
        workerIsMain = MainThread::IsMainThread();
        MainThread::Drain();
    });
    worker.join();

    EXPECT_FALSE(workerIsMain);
    EXPECT_TRUE(MainThread::IsMainThread());
    EXPECT_FALSE(ran);
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    // The refused Drain must leave the item queued, not discard it, so it runs now.
    MainThread::Drain();
    EXPECT_TRUE(ran);
}

TEST_F(MainThreadTest, EmptyWorkIsIgnored) {
    const LogCapture log;
    MainThread::Post({});
    EXPECT_EQ(MainThread::Pending(), 0u);
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
}

}  // namespace
}  // namespace engine
