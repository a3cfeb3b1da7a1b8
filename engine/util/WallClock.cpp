/*
 * Answers time queries from a fake clock when one is active and from the system clock otherwise.
 * Queries first take a copy of the fake through CurrentFake and then choose a source from that
 * copy. The system path goes through ReadSystemClock, where a test can substitute its own reading.
 * One mutex guards both the fake and that substitute.
 */
#include "engine/util/WallClock.h"

#include <cmath>
#include <mutex>
#include <optional>

#include "engine/util/Log.h"

namespace engine {

namespace {

struct FakeClock {
    bool active = false;
    double utcSeconds = 0.0;
    std::int64_t localOffsetSeconds = 0;
};

std::mutex fakeMutex;
FakeClock fake;

// Returns a copy so that the time and offset belong together, and so that the lock is free again
// before ReadSystemClock takes the same mutex.
FakeClock CurrentFake() {
    const std::lock_guard lock(fakeMutex);
    return fake;
}

std::optional<std::timespec> systemReadingForTests;

// Whole seconds and the nanoseconds into the next one, as the system keeps them: a count of
// nanoseconds in 64 bits (the standard clock's) would wrap in the year 2262.
std::timespec ReadSystemClock() {
    {
        const std::lock_guard lock(fakeMutex);
        if (systemReadingForTests) {
            return *systemReadingForTests;
        }
    }
    std::timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

std::int64_t SystemUtcSeconds() {
    return static_cast<std::int64_t>(ReadSystemClock().tv_sec);
}

double SystemUtcSecondsPrecise() {
    const std::timespec now = ReadSystemClock();
    // At present-day values, near 1.7e9, a double still resolves about a quarter of a microsecond.
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::tm SystemLocalTime(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return local;
}

}  // namespace

std::int64_t WallClock::UtcNowSeconds() {
    const FakeClock current = CurrentFake();
    // A plain cast would round towards zero: -0.5 must become -1, not 0.
    return current.active ? static_cast<std::int64_t>(std::floor(current.utcSeconds)) : SystemUtcSeconds();
}

double WallClock::UtcNowSecondsPrecise() {
    const FakeClock current = CurrentFake();
    return current.active ? current.utcSeconds : SystemUtcSecondsPrecise();
}

std::tm WallClock::LocalNow() {
    const FakeClock current = CurrentFake();
    if (!current.active) {
        return SystemLocalTime(static_cast<std::time_t>(SystemUtcSeconds()));
    }
    // The offset is added first and the sum broken down as UTC, which keeps the machine's own time
    // zone out: UTC 0 with offset 3600 reads 01:00 on 1 January 1970.
    const auto shifted = static_cast<std::time_t>(std::floor(current.utcSeconds) +
                                                  static_cast<double>(current.localOffsetSeconds));
    std::tm local{};
    gmtime_r(&shifted, &local);
    local.tm_isdst = 0;
    return local;
}

std::int64_t WallClock::LocalUtcOffsetSeconds() {
    const FakeClock current = CurrentFake();
    if (current.active) {
        return current.localOffsetSeconds;
    }
    // The offset is the one in force at this instant, so it includes daylight saving.
    return SystemLocalTime(static_cast<std::time_t>(SystemUtcSeconds())).tm_gmtoff;
}

void WallClock::SetFake(std::int64_t utcSeconds, std::int64_t localOffsetSeconds) {
    const std::lock_guard lock(fakeMutex);
    fake = {true, static_cast<double>(utcSeconds), localOffsetSeconds};
}

void WallClock::AdvanceFake(double seconds) {
    {
        const std::lock_guard lock(fakeMutex);
        if (fake.active) {
            fake.utcSeconds += seconds;
            return;
        }
    }
    // Logged after the lock is released, because log callbacks run on this thread and one that
    // reads the clock would otherwise deadlock.
    Log::Warning("WallClock::AdvanceFake called without a fake clock; the system clock cannot be moved");
}

void WallClock::SetSystemReadingForTests(const std::timespec* reading) {
    const std::lock_guard lock(fakeMutex);
    systemReadingForTests = reading ? std::optional<std::timespec>(*reading) : std::nullopt;
}

void WallClock::ClearFake() {
    const std::lock_guard lock(fakeMutex);
    // Leaves systemReadingForTests in place; that is cleared by passing null to
    // SetSystemReadingForTests.
    fake = {};
}

}  // namespace engine
