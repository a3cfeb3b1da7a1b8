/*
 * Works in double throughout, narrowing to float only once the result lies between the two ends.
 */
#include "engine/util/RandomDistributions.h"

#include <algorithm>
#include <limits>

namespace engine {

double UnitIntervalInclusive(std::uint32_t bits) {
    // Dividing by 4294967295 rather than 2^32 lets the largest draw reach exactly 1.
    return static_cast<double>(bits) / static_cast<double>(std::numeric_limits<std::uint32_t>::max());
}

float LerpInclusive(float from, float to, double unit) {
    const double value = from + (static_cast<double>(to) - from) * unit;
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    return static_cast<float>(std::clamp(value, low, high));
}

}  // namespace engine
