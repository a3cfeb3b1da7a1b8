/*
 * Reads table text as numbers through std::from_chars, which ignores the locale. ReadDecimal and
 * ReadWholeNumber write their output only on success. ReadSuffixed scales what ReadDecimal reads,
 * ReadNumberWithSuffix tries the suffixed form before the plain one, and ParseValue turns failure
 * into 0.
 */
#include "foundation/converters/RemoteNumber.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "foundation/converters/CsvText.h"

namespace RemoteNumber {
namespace {

// In the order they are tested. A percentage divides, so that 15% is exactly 15 / 100.
constexpr std::array<std::pair<char, double>, 6> kSuffixes = {{
    {'%', 100.0},
    {'K', 1e3},
    {'M', 1e6},
    {'B', 1e9},
    {'T', 1e12},
    {'Q', 1e15},
}};

// std::from_chars takes a minus sign but no plus, so one plus is dropped: "+5" reads as 5. In
// "+-5" the plus stays and makes the read fail.
std::string_view WithoutLeadingPlus(std::string_view text) {
    if (!text.empty() && text.front() == '+' && (text.size() < 2 || text[1] != '-')) {
        text.remove_prefix(1);
    }
    return text;
}

}  // namespace

bool ReadDecimal(std::string_view text, double& out) {
    const std::string_view number = WithoutLeadingPlus(CsvText::Trim(text));
    if (number.empty()) {
        return false;
    }
    double value = 0.0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value, std::chars_format::general);
    // Text left over, as in "12abc", is a failure. The finite check is needed because from_chars
    // also reads "inf" and "nan".
    if (error != std::errc{} || stop != end || !std::isfinite(value)) {
        return false;
    }
    out = value;
    return true;
}

bool ReadWholeNumber(std::string_view text, int& out) {
    const std::string_view number = WithoutLeadingPlus(CsvText::Trim(text));
    if (number.empty()) {
        return false;
    }
    int value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    // "3.0" fails because reading stops at the point, and a number too large for int comes back as
    // an error.
    if (error != std::errc{} || stop != end) {
        return false;
    }
    out = value;
    return true;
}

std::optional<double> ReadSuffixed(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    for (const auto& [suffix, factor] : kSuffixes) {
        if (text.back() != suffix) {
            continue;
        }
        double number = 0.0;
        if (!ReadDecimal(text.substr(0, text.size() - 1), number)) {
            return std::nullopt;
        }
        // "15%" gives 15 / 100 = 0.15, and "1.5K" gives 1.5 * 1000 = 1500.
        return suffix == '%' ? number / factor : number * factor;
    }
    return std::nullopt;
}

std::optional<double> ReadNumberWithSuffix(std::string_view text) {
    if (const std::optional<double> suffixed = ReadSuffixed(text)) {
        return suffixed;
    }
    double number = 0.0;
    if (ReadDecimal(text, number)) {
        return number;
    }
    return std::nullopt;
}

double ParseValue(std::string_view cell) {
    return ReadNumberWithSuffix(CsvText::Trim(cell)).value_or(0.0);
}

}  // namespace RemoteNumber
