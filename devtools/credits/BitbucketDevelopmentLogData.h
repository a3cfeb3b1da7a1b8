/*
 * Holds one log entry as a date in three parts plus its lines of text. Month and year are enums
 * whose names are listed again for the reflection macro, and Fields passes all four members by
 * reference to a visitor.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/EnumNames.h"

// One dated entry of the development log: what was done that day, a line each.
struct BitbucketDevelopmentLogData {
    // Counting starts at 1, so the value is the calendar number and zero names no month.
    enum class MonthType : int {
        January = 1,
        February = 2,
        March = 3,
        April = 4,
        May = 5,
        June = 6,
        July = 7,
        August = 8,
        September = 9,
        October = 10,
        November = 11,
        December = 12,
    };
    HOPLIN_NESTED_ENUM(MonthType, January, February, March, April, May, June, July, August, September,
                       October, November, December)
    // Each value is the year itself.
    enum class YearType : int {
        Year_2019 = 2019,
        Year_2020 = 2020,
        Year_2021 = 2021,
        Year_2022 = 2022,
        Year_2023 = 2023,
        Year_2024 = 2024,
        Year_2025 = 2025,
    };
    HOPLIN_NESTED_ENUM(YearType, Year_2019, Year_2020, Year_2021, Year_2022, Year_2023, Year_2024, Year_2025)

    MonthType Month = MonthType::January;
    int Day = 1;
    YearType Year = YearType::Year_2020;
    // A new entry starts with one empty line, so its size is 1, not 0.
    std::vector<std::string> LogList{std::string()};

    template <class V>
    void Fields(V& v) {
        v("Month", Month);
        v("Day", Day);
        v("Year", Year);
        v("LogList", LogList);
    }
};
