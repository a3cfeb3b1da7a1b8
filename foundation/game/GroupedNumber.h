#pragma once

#include <string>

// A whole number with a comma between groups of three digits: 1234567 -> "1,234,567",
// -1234 -> "-1,234".
std::string GroupedNumber(long long number);
