/*
 * Replaces the numbered placeholders in a description with formatted values. For each value,
 * FillBuffDescription builds both spellings, percent and plain, and replaces those the text
 * contains. Line break tags are removed last, if asked for.
 */
#include "foundation/data/BuffDescription.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        return;
    }
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // The search goes on behind the inserted text, so a replacement that contains the pattern
        // cannot loop forever.
        at += to.size();
    }
}

// Half to even, as the description's numbers were always rounded.
long long RoundHalfEven(double value) {
    return static_cast<long long>(std::nearbyint(value));
}

std::string Placeholder(std::size_t index, bool percent) {
    // The closing ### keeps index 1 from matching the placeholder of index 10.
    return "###ConditionValue" + std::to_string(index) + (percent ? "%###" : "###");
}

bool IsNearlyWhole(float value, float whole) {
    const float magnitude = std::max(std::fabs(value), std::fabs(whole));
    // The tiny floor lets 0 count as whole: its relative tolerance is 0, and a difference of 0
    // would not be below that.
    return std::fabs(value - whole) <
           std::max(magnitude * 1e-6f, std::numeric_limits<float>::denorm_min() * 8.0f);
}

}  // namespace

std::string FormatBuffValue(float value) {
    const float whole = std::nearbyint(value);
    if (IsNearlyWhole(value, whole)) {
        return std::to_string(RoundHalfEven(whole));
    }
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.2f", static_cast<double>(value));
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    // -0.001 prints as "-0.00", is cut to "-0" and ends as "0".
    return text == "-0" ? "0" : text;
}

std::string FillBuffDescription(std::string text, const std::vector<float>& values, bool forceInOneLine) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float value = values[i];
        const std::string percent = Placeholder(i, true);
        if (text.find(percent) != std::string::npos) {
            // A value of 0.125 becomes 12.5 and rounds to the even 12.
            const float hundredths = value * 100.0f;
            ReplaceAll(text, percent, std::to_string(RoundHalfEven(hundredths)) + "%");
        }
        const std::string plain = Placeholder(i, false);
        if (text.find(plain) != std::string::npos) {
            ReplaceAll(text, plain, FormatBuffValue(value));
        }
    }
    if (forceInOneLine) {
        ReplaceAll(text, "<br>", "");
    }
    return text;
}
