// The lab's job against the wall clock: its state from the record's flags, the seconds left,
// and a clock set back that would otherwise leave a job that never finishes.
#include <gtest/gtest.h>

#include "economy/Lab/PrototypeLabJob.h"
#include "economy/Upgrades/data/PrototypeLabUpgradeSaveData.h"

namespace {

using PrototypeLabJob::State;

// Both flags are cleared explicitly because a default record counts as idle, whatever its
// completion time.
PrototypeLabUpgradeSaveData Running(std::int64_t completeTime) {
    PrototypeLabUpgradeSaveData job;
    job.CompleteTime = completeTime;
    job.IsCompleted = false;
    job.IsCollected = false;
    return job;
}

TEST(PrototypeLabJob, TheFlagsGiveIdleRunningAndDone) {
    PrototypeLabUpgradeSaveData job;
    EXPECT_EQ(PrototypeLabJob::StateOf(job), State::Idle) << "a new record is idle";
    job = Running(1000);
    EXPECT_EQ(PrototypeLabJob::StateOf(job), State::Running);
    job.IsCompleted = true;
    EXPECT_EQ(PrototypeLabJob::StateOf(job), State::Done);
    // Collected outweighs completed: with both flags set the record is idle again and free for the
    // next job.
    job.IsCollected = true;
    EXPECT_EQ(PrototypeLabJob::StateOf(job), State::Idle);
}

TEST(PrototypeLabJob, TheSecondsLeftRunDownToZeroAndBelow) {
    const PrototypeLabUpgradeSaveData job = Running(1090);
    EXPECT_FLOAT_EQ(PrototypeLabJob::RemainingSeconds(job, 1000), 90.0f);
    EXPECT_FLOAT_EQ(PrototypeLabJob::RemainingSeconds(job, 1090), 0.0f);
    // The clock value does not fit in 32 bits, so the difference must be taken in 64 bits before
    // it becomes a float. The result is not cut at zero, so callers have to expect negative
    // seconds.
    EXPECT_LT(PrototypeLabJob::RemainingSeconds(job, 5'000'000'000), 0.0f)
        << "a far-future clock finishes it";
}

TEST(PrototypeLabJob, AClockSetBackLeavesAtMostTheJobsDuration) {
    PrototypeLabUpgradeSaveData job = Running(1120);
    // Exactly 120 seconds are left for a job of 120, and that limit still counts as within the
    // duration, so nothing is rewritten.
    EXPECT_FALSE(PrototypeLabJob::KeepWithinDuration(job, 1000, 120.0f)) << "within its duration";
    EXPECT_EQ(job.CompleteTime, 1120);
    // The device's clock went back a day after the purchase.
    EXPECT_TRUE(PrototypeLabJob::KeepWithinDuration(job, 1000 - 86'400, 120.0f));
    // The old completion time would be 86,520 seconds away. It is moved to the new now plus the
    // duration, and the true result tells the caller that the record changed.
    EXPECT_EQ(job.CompleteTime, 1000 - 86'400 + 120);
    PrototypeLabUpgradeSaveData done = Running(1120);
    done.IsCompleted = true;
    // At a clock of 0 the time left would be 1120 seconds, well over 120, so it is the completed
    // flag that keeps this record from being moved.
    EXPECT_FALSE(PrototypeLabJob::KeepWithinDuration(done, 0, 120.0f)) << "a done job stays done";
}

TEST(PrototypeLabJob, AStartedJobRunsIsDoneAtOnceWhenAskedAndIsCollected) {
    PrototypeLabUpgradeSaveData job;
    PrototypeLabJob::Start(job, HoplinGameDataAsset::PrototypeLabUpgradeType::SlotCapacity,
                           HoplinGameDataAsset::LevelType::Level3, 1200);
    EXPECT_EQ(PrototypeLabJob::StateOf(job), State::Running) << "an idle record is taken over";
    EXPECT_EQ(job.UpgradeType, HoplinGameDataAsset::PrototypeLabUpgradeType::SlotCapacity);
    EXPECT_EQ(job.TargetLevel, HoplinGameDataAsset::LevelType::Level3);
    EXPECT_EQ(job.CompleteTime, 1200);
    // The job was due at 1200 and is finished at 1100. Collecting afterwards makes the record
    // idle, ready to be started again.
    PrototypeLabJob::CompleteNow(job, 1100);
    EXPECT_EQ(PrototypeLabJob::StateOf(job), State::Done);
    EXPECT_EQ(job.CompleteTime, 1100) << "a job finished early is done now, not at its planned time";
    PrototypeLabJob::Collect(job);
    EXPECT_EQ(PrototypeLabJob::StateOf(job), State::Idle);
}

}  // namespace
