#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/reflect/EnumNames.h"
#include "platform/Analytics.h"

// A parameter value as the game's events hand it over; converted to the SDK's three kinds when
// the event is sent. monostate is a missing value.
using AnalyticsValue = std::variant<std::monostate, int, std::int64_t, bool, float, double, std::string>;

// An event's parameters in the order they are sent. Names may repeat; every entry is sent.
using AnalyticsEventParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// What the SDK accepts: names of at most 40 characters, at most 25 parameters, texts of at most
// 100 characters.
struct PreparedAnalyticsEvent {
    std::string name;
    std::vector<platform::AnalyticsParameter> parameters;
};

// Applies the SDK's limits: the name and parameter names are cut to 40 characters, entries with
// an empty name are skipped without counting, at most 25 entries are kept, text values are cut
// to 100 characters, a bool becomes 1 or 0, a missing value the empty text.
PreparedAnalyticsEvent PrepareAnalyticsEvent(std::string_view name,
                                             const AnalyticsEventParameters& parameters);

// "Room3" -> "room3": enumeration values sent to analytics are their declared names in lower case.
std::string LowerCaseName(std::string_view declaredName);

template <class E>
std::string LowerEnumName(E value) {
    return LowerCaseName(engine::EnumName(value));
}

// "true" or "false".
inline std::string BoolText(bool value) {
    return value ? "true" : "false";
}

// One line per parameter ("  name: value\n"), for the debug log.
std::string DescribeAnalyticsParameters(const std::vector<platform::AnalyticsParameter>& parameters);
