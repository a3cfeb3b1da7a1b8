#pragma once

#include <optional>
#include <string_view>

// Numbers in the remote tables. The decimal point is always ".", whatever the device's language.
// A value may carry a suffix: "%" divides by 100; "K", "M", "B", "T" and "Q" multiply by 1e3,
// 1e6, 1e9, 1e12 and 1e15. A suffix counts only when what stands before it is a number, so a
// word that happens to end in one of those letters ("GuardRobotT") stays a word.
namespace RemoteNumber {

// Surrounding white space and a leading sign are allowed; infinities and NaN are not.
bool ReadDecimal(std::string_view text, double& out);
bool ReadWholeNumber(std::string_view text, int& out);

// The value of a suffixed number as it stands (not trimmed), or nothing when the text has no
// suffix or the part before the suffix is not a number.
std::optional<double> ReadSuffixed(std::string_view text);

// A suffixed or plain number as it stands; nothing when it is neither.
std::optional<double> ReadNumberWithSuffix(std::string_view text);

// A table cell: trimmed, then a suffixed or plain number; 0 for anything else, the empty cell
// included.
double ParseValue(std::string_view cell);

}  // namespace RemoteNumber
