#include "engine/util/WallClock.h"

#include <chrono>
#include <cmath>
#include <mutex>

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

FakeClock CurrentFake() {
    const std::lock_guard lock(fakeMutex);
    return fake;
}

double SystemUtcSecondsPrecise() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}

std::tm SystemLocalTime(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return local;
}

}  // namespace

std::int64_t WallClock::UtcNowSeconds() {
    return static_cast<std::int64_t>(std::floor(UtcNowSecondsPrecise()));
}

double WallClock::UtcNowSecondsPrecise() {
    const FakeClock current = CurrentFake();
    return current.active ? current.utcSeconds : SystemUtcSecondsPrecise();
}

std::tm WallClock::LocalNow() {
    const FakeClock current = CurrentFake();
    if (!current.active) {
        return SystemLocalTime(std::time(nullptr));
    }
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
    return SystemLocalTime(std::time(nullptr)).tm_gmtoff;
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
    Log::Warning("WallClock::AdvanceFake called without a fake clock; the system clock cannot be moved");
}

void WallClock::ClearFake() {
    const std::lock_guard lock(fakeMutex);
    fake = {};
}

}  // namespace engine
