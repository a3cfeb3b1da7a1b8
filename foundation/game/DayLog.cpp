#include "foundation/game/DayLog.h"

namespace DayLog {

std::int64_t UtcDayNumber(std::int64_t utcSeconds) {
    constexpr std::int64_t kSecondsPerDay = 86400;
    // Floor division, so a stamp just before 1970 lands on the day before.
    std::int64_t day = utcSeconds / kSecondsPerDay;
    if (utcSeconds % kSecondsPerDay < 0) {
        --day;
    }
    return day;
}

int AppendIfNewDay(std::vector<std::int64_t>& loggedDays, std::int64_t nowUtcSeconds) {
    if (!loggedDays.empty() && UtcDayNumber(nowUtcSeconds) <= UtcDayNumber(loggedDays.back())) {
        return -1;
    }
    loggedDays.push_back(nowUtcSeconds);
    return static_cast<int>(loggedDays.size()) - 1;
}

}  // namespace DayLog
