#pragma once

#include <cmath>
#include <limits>

// Cuts a value toward zero into an integer type; beyond the type's range the result is held at
// its ends, and NaN becomes 0. Balances, lerps and times come from floats that saved or remote
// data can push out of range, where a plain cast would be undefined.
template <class Integer>
Integer SaturatingCast(double value) {
    constexpr double lowest = static_cast<double>(std::numeric_limits<Integer>::lowest());
    constexpr double highest = static_cast<double>(std::numeric_limits<Integer>::max());
    if (std::isnan(value))
        return 0;
    if (value <= lowest)
        return std::numeric_limits<Integer>::lowest();
    if (value >= highest)
        return std::numeric_limits<Integer>::max();
    return static_cast<Integer>(value);
}
