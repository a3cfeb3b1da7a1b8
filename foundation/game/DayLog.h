#pragma once

#include <cstdint>
#include <vector>

// The log of distinct UTC days on which the game was started: one Unix-seconds stamp per day,
// oldest first.
namespace DayLog {

// Appends `nowUtcSeconds` when the log is empty or today's UTC date is later than the date of
// the last entry, and returns the retention day (entries - 1). Returns -1, appending nothing,
// when today is already logged (or the clock went back before the last entry's day).
int AppendIfNewDay(std::vector<std::int64_t>& loggedDays, std::int64_t nowUtcSeconds);

// The UTC calendar day of a Unix time, counted from 1970-01-01 (negative before it).
std::int64_t UtcDayNumber(std::int64_t utcSeconds);

}  // namespace DayLog
