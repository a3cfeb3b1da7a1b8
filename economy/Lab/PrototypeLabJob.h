#pragma once

#include <cstdint>

struct PrototypeLabUpgradeSaveData;

// The lab's one job, read from its save record against the wall clock (UTC seconds): idle
// (completed and collected), running, or done and waiting to be collected.
namespace PrototypeLabJob {

enum class State { Idle, Running, Done };

State StateOf(const PrototypeLabUpgradeSaveData& job);
// Seconds until the job is done; 0 or less once its time has come.
float RemainingSeconds(const PrototypeLabUpgradeSaveData& job, std::int64_t now);
// A clock set back (the device's time changed) would leave more than the job's whole duration
// to wait, possibly for ever: the job then finishes one duration from now. True when the record
// changed.
bool KeepWithinDuration(PrototypeLabUpgradeSaveData& job, std::int64_t now, float durationSeconds);

}  // namespace PrototypeLabJob
