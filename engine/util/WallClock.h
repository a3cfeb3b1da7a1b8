#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

// The one place game code reads calendar time from, so tests and the developer tools can move
// it. Play-time durations belong to the frame clock, not here.
class WallClock {
public:
    // Unix seconds, rounded down. The system clock is read in whole seconds and the fraction
    // apart, so no date wraps.
    static std::int64_t UtcNowSeconds();
    static double UtcNowSecondsPrecise();
    // Broken-down local time; under a fake clock it is the fake UTC time shifted by the fake
    // offset, with no daylight-saving flag.
    static std::tm LocalNow();
    // Local time minus UTC, e.g. 3600 for UTC+1.
    static std::int64_t LocalUtcOffsetSeconds();

    // Freezes the clock at the given time until AdvanceFake moves it or ClearFake restores the
    // system clock.
    static void SetFake(std::int64_t utcSeconds, std::int64_t localOffsetSeconds = 0);
    // Ignored, with a warning, when no fake clock is set.
    static void AdvanceFake(double seconds);
    static void ClearFake();
    // Makes the system clock read `reading` (null: the system again), for tests of the system
    // path itself; the fake clock, when set, still comes first.
    static void SetSystemReadingForTests(const std::timespec* reading);
};

}  // namespace engine
