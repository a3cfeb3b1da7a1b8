#pragma once

#include <string>
#include <string_view>
#include <vector>

// Fills a buff description's value placeholders: "###ConditionValue0%###" becomes the first
// value as a whole percentage ("25%"), "###ConditionValue0###" the value itself (2, 1.5, 0.33).
// Placeholders without a value stay as they are. With `forceInOneLine` every "<br>" goes.
std::string FillBuffDescription(std::string text, const std::vector<float>& values, bool forceInOneLine);

// The plain placeholder's number: a whole number when the value is one (within a millionth of
// its size), else at most two decimals without trailing zeros.
std::string FormatBuffValue(float value);
