#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "engine/reflect/ScalarCodecs.h"
#include "engine/util/Log.h"

namespace engine {
namespace {

// 2^63 and 2^64 are exact doubles; every double below them converts to the integer type safely.
constexpr double kTwoPow63 = 9223372036854775808.0;
constexpr double kTwoPow64 = 18446744073709551616.0;
// Doubles below 2^128 - 2^103 (half-way between the largest float and 2^128) round to a finite
// float; the shortest decimal of the largest float lies just above it as a double.
constexpr double kTwoPow103 = 10141204801825835211973625643008.0;
constexpr double kFloatRoundingLimit = 340282366920938463463374607431768211456.0 - kTwoPow103;

bool IsWholeDouble(double value) {
    return std::isfinite(value) && std::trunc(value) == value;
}

Json NonFiniteAsZero() {
    Log::Warning("a non-finite number (NaN or infinity) was written as 0");
    return 0.0;
}

bool ReadDouble(const Json& json, double& out, ReadContext& context) {
    if (!json.is_number()) {
        ReportWrongJsonType(json, "a number", context);
        return false;
    }
    const double value = json.get<double>();
    if (!std::isfinite(value)) {
        context.AddError("expected a finite number");
        return false;
    }
    out = value;
    return true;
}

}  // namespace

bool IsWholeJsonNumber(const Json& json) {
    return json.is_number_integer() || (json.is_number_float() && IsWholeDouble(json.get<double>()));
}

bool JsonToInt64(const Json& json, std::int64_t& out) {
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (!std::in_range<std::int64_t>(value)) {
            return false;
        }
        out = static_cast<std::int64_t>(value);
        return true;
    }
    if (json.is_number_integer()) {
        out = json.get<std::int64_t>();
        return true;
    }
    const double value = json.get<double>();
    if (!IsWholeDouble(value) || value < -kTwoPow63 || value >= kTwoPow63) {
        return false;
    }
    out = static_cast<std::int64_t>(value);
    return true;
}

bool JsonToUInt64(const Json& json, std::uint64_t& out) {
    if (json.is_number_unsigned()) {
        out = json.get<std::uint64_t>();
        return true;
    }
    if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (value < 0) {
            return false;
        }
        out = static_cast<std::uint64_t>(value);
        return true;
    }
    const double value = json.get<double>();
    if (!IsWholeDouble(value) || value < 0.0 || value >= kTwoPow64) {
        return false;
    }
    out = static_cast<std::uint64_t>(value);
    return true;
}

void ReportIntegerOutOfRange(const Json& found, std::int64_t min, std::uint64_t max, ReadContext& context) {
    context.AddError(found.dump() + " is outside the range " + std::to_string(min) + " to " +
                     std::to_string(max));
}

Json FloatingToJson(float value) {
    if (!std::isfinite(value)) {
        return NonFiniteAsZero();
    }
    // JSON numbers are doubles. Widening 0.1f gives 0.100000001490116..., so go through the
    // float's own shortest decimal instead, as long as that decimal still reads back as the same
    // float; otherwise the widened double, which always does.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0.0;
    if (error == std::errc{} && std::from_chars(buffer, end, shortest).ec == std::errc{} &&
        static_cast<float>(shortest) == value) {
        return shortest;
    }
    return static_cast<double>(value);
}

Json FloatingToJson(double value) {
    return std::isfinite(value) ? Json(value) : NonFiniteAsZero();
}

bool ReadJsonFloating(const Json& json, double& out, ReadContext& context) {
    return ReadDouble(json, out, context);
}

bool ReadJsonFloating(const Json& json, float& out, ReadContext& context) {
    double value = 0.0;
    if (!ReadDouble(json, value, context)) {
        return false;
    }
    if (std::abs(value) >= kFloatRoundingLimit) {
        context.AddError(json.dump() + " is too large for a float");
        return false;
    }
    constexpr double kLargestFloat = std::numeric_limits<float>::max();
    out = static_cast<float>(std::clamp(value, -kLargestFloat, kLargestFloat));
    return true;
}

}  // namespace engine
