#pragma once

#include <cstdint>

struct SaveGameData;

// The last second of the year 9999: later saved times can only come from a damaged file.
inline constexpr std::int64_t kLatestSavedTime = 253402300799;

// Brings the counts and times of a loaded save into the ranges the game computes with (times
// from 0 to kLatestSavedTime, buffs' start and update times among them, counts and consumed
// buff time not negative, pack counts up to kMaxEnemiesPerPack, volumes from 0 to 1), so a damaged or edited
// file cannot overflow the arithmetic done on them. Returns how many values were changed.
int ClampToValidRanges(SaveGameData& data);
