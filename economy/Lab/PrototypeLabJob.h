#pragma once

#include <cstdint>

#include "foundation/data/HoplinGameDataAsset.h"

struct PrototypeLabUpgradeSaveData;

// The lab's one job, read from its save record against the wall clock (UTC seconds): idle
// (completed and collected), running, or done and waiting to be collected. The record changes
// through the calls here only; none of them saves.
namespace PrototypeLabJob {

enum class State { Idle, Running, Done };

State StateOf(const PrototypeLabUpgradeSaveData& job);
// Seconds until the job is done; 0 or less once its time has come.
float RemainingSeconds(const PrototypeLabUpgradeSaveData& job, std::int64_t now);
// A clock set back (the device's time changed) would leave more than the job's whole duration
// to wait, possibly for ever: the job then finishes one duration from now. True when the record
// changed.
bool KeepWithinDuration(PrototypeLabUpgradeSaveData& job, std::int64_t now, float durationSeconds);

// A new job for the upgrade to targetLevel, done at completeTime and neither done nor collected.
void Start(PrototypeLabUpgradeSaveData& job, HoplinGameDataAsset::PrototypeLabUpgradeType upgrade,
           HoplinGameDataAsset::LevelType targetLevel, std::int64_t completeTime);
void Complete(PrototypeLabUpgradeSaveData& job);
// Done at once: its time is now.
void CompleteNow(PrototypeLabUpgradeSaveData& job, std::int64_t now);
void Collect(PrototypeLabUpgradeSaveData& job);

}  // namespace PrototypeLabJob
