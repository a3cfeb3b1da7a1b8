/*
 * Holds the state rules of the lab job as plain functions on its save record. Start clears both
 * flags, Complete sets the first and Collect the second; the caller supplies the time and does the
 * saving.
 */
#include "economy/Lab/PrototypeLabJob.h"

#include "economy/Upgrades/data/PrototypeLabUpgradeSaveData.h"

namespace PrototypeLabJob {

State StateOf(const PrototypeLabUpgradeSaveData& job) {
    // IsCollected counts only once the job is completed.
    if (!job.IsCompleted)
        return State::Running;
    return job.IsCollected ? State::Idle : State::Done;
}

float RemainingSeconds(const PrototypeLabUpgradeSaveData& job, std::int64_t now) {
    return static_cast<float>(job.CompleteTime - now);
}

bool KeepWithinDuration(PrototypeLabUpgradeSaveData& job, std::int64_t now, float durationSeconds) {
    const auto longest = static_cast<std::int64_t>(durationSeconds > 0.0f ? durationSeconds : 0.0f);
    // With a duration of 60, an end at 1000 and now at 500, 500 seconds would remain, so the end
    // moves to 560.
    if (job.IsCompleted || job.CompleteTime - now <= longest)
        return false;
    job.CompleteTime = now + longest;
    return true;
}

void Start(PrototypeLabUpgradeSaveData& job, HoplinGameDataAsset::PrototypeLabUpgradeType upgrade,
           HoplinGameDataAsset::LevelType targetLevel, std::int64_t completeTime) {
    job.UpgradeType = upgrade;
    job.TargetLevel = targetLevel;
    job.CompleteTime = completeTime;
    job.IsCompleted = false;
    job.IsCollected = false;
}

void Complete(PrototypeLabUpgradeSaveData& job) {
    job.IsCompleted = true;
}

void CompleteNow(PrototypeLabUpgradeSaveData& job, std::int64_t now) {
    job.CompleteTime = now;
    Complete(job);
}

void Collect(PrototypeLabUpgradeSaveData& job) {
    job.IsCollected = true;
}

}  // namespace PrototypeLabJob
