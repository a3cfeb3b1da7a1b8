/*
 * Checks a clock that answers from the system, from a substituted system reading, or from a fake
 * time that stands still until a test moves it. Whole seconds, precise seconds, local calendar
 * time and the UTC offset are read through static calls, so what one test sets would still be set
 * in the next. The fixture therefore drops both the fake and the substituted reading after each
 * test. Advancing works on the fake alone; without one it logs a warning.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/util/LogCapture.h"
#include "engine/util/WallClock.h"

namespace engine {
namespace {

constexpr std::int64_t kTuesday22h13m20sUtc = 1'700'000'000;  // 2023-11-14 22:13:20 UTC

class WallClockTest : public ::testing::Test {
protected:
    void TearDown() override {
        WallClock::ClearFake();
        WallClock::SetSystemReadingForTests(nullptr);
    }
};

TEST_F(WallClockTest, FakeClockStandsStillUntilAdvanced) {
    WallClock::SetFake(kTuesday22h13m20sUtc);
    EXPECT_EQ(WallClock::UtcNowSeconds(), kTuesday22h13m20sUtc);
    EXPECT_EQ(WallClock::UtcNowSeconds(), kTuesday22h13m20sUtc);

    WallClock::AdvanceFake(1.75);
    EXPECT_DOUBLE_EQ(WallClock::UtcNowSecondsPrecise(), kTuesday22h13m20sUtc + 1.75);
    EXPECT_EQ(WallClock::UtcNowSeconds(), kTuesday22h13m20sUtc + 1) << "whole seconds round down";
}

TEST_F(WallClockTest, TheSystemClockIsReadInWholeSecondsSoNoDateWraps) {
    const std::time_t before = std::time(nullptr);
    const std::int64_t now = WallClock::UtcNowSeconds();
    EXPECT_GE(now, before);
    EXPECT_LE(now, std::time(nullptr));

    struct Case {
        const char* name;
        std::timespec reading;
    };
    const Case cases[] = {
        {"2023", {kTuesday22h13m20sUtc, 250'000'000}},
        {"2262, where 64-bit nanoseconds end", {9'223'372'037, 0}},
        {"2286", {10'000'000'000, 999'999'999}},
    };
    for (const Case& c : cases) {
        WallClock::SetSystemReadingForTests(&c.reading);
        EXPECT_EQ(WallClock::UtcNowSeconds(), c.reading.tv_sec) << c.name;
        // Doubles near 10'000'000'000 are about 2e-6 apart, so the precise value is compared
        // within 1e-5 and not for equality.
        EXPECT_NEAR(WallClock::UtcNowSecondsPrecise(),
                    static_cast<double>(c.reading.tv_sec) + static_cast<double>(c.reading.tv_nsec) * 1e-9,
                    1e-5)
            << c.name;
    }
    // The clock was handed pointers into the local `cases`, so the substitution ends while that
    // array still exists.
    WallClock::SetSystemReadingForTests(nullptr);
}

TEST_F(WallClockTest, WholeSecondsRoundDownBeforeTheEpochToo) {
    WallClock::SetFake(0);
    WallClock::AdvanceFake(-0.5);
    // Minus half a second floors to -1; cutting the fraction off would give 0.
    EXPECT_EQ(WallClock::UtcNowSeconds(), -1);
}

TEST_F(WallClockTest, FakeLocalTimeAppliesTheOffsetAcrossMidnight) {
    struct Case {
        std::int64_t offset;
        int year, month, day, hour, minute, weekday;
    };
    // The third offset is -37800 seconds, ten and a half hours west: 22:13:20 becomes 11:43:20 on
    // the same day.
    const Case cases[] = {
        {0, 2023, 11, 14, 22, 13, 2},
        {2 * 3600, 2023, 11, 15, 0, 13, 3},  // east of UTC: already tomorrow
        {-10 * 3600 - 30 * 60, 2023, 11, 14, 11, 43, 2},
    };
    for (const Case& c : cases) {
        WallClock::SetFake(kTuesday22h13m20sUtc, c.offset);
        const std::tm local = WallClock::LocalNow();
        EXPECT_EQ(local.tm_year + 1900, c.year) << c.offset;
        EXPECT_EQ(local.tm_mon + 1, c.month) << c.offset;
        EXPECT_EQ(local.tm_mday, c.day) << c.offset;
        EXPECT_EQ(local.tm_hour, c.hour) << c.offset;
        EXPECT_EQ(local.tm_min, c.minute) << c.offset;
        EXPECT_EQ(local.tm_wday, c.weekday) << c.offset;
        EXPECT_EQ(WallClock::LocalUtcOffsetSeconds(), c.offset);
    }
}

TEST_F(WallClockTest, ClearingTheFakeReturnsToTheSystemClock) {
    WallClock::SetFake(0, 3600);
    WallClock::ClearFake();
    const std::int64_t system = std::time(nullptr);
    // A fake still in force would read 0 and miss by decades; five seconds only cover the gap
    // between the two readings.
    EXPECT_NEAR(static_cast<double>(WallClock::UtcNowSeconds()), static_cast<double>(system), 5.0);
    std::tm local{};
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &local);
    EXPECT_EQ(WallClock::LocalUtcOffsetSeconds(), local.tm_gmtoff);
}

TEST_F(WallClockTest, AdvancingTheSystemClockIsRefused) {
    // The capture has to exist before the call whose warning it counts.
    const LogCapture log;
    WallClock::AdvanceFake(100.0);
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
}

}  // namespace
}  // namespace engine
