#pragma once

#include <cstdint>

namespace engine {

// Hand-written mappings from raw 32-bit generator output to game values. The standard
// distributions differ between standard libraries; these give the same numbers everywhere,
// which replays and tests rely on.

// Maps the full 32-bit range onto [0, 1], both ends reachable.
double UnitIntervalInclusive(std::uint32_t bits);

// The point `unit` of the way from `from` to `to`, never outside the two ends despite
// rounding; `from` may be larger than `to`.
float LerpInclusive(float from, float to, double unit);

}  // namespace engine
