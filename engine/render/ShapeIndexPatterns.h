#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// The triangle indices of the shapes a draw list tessellates depend only on their point counts,
// and the same few counts come back every frame, so each pattern is built once and reused.
class ShapeIndexPatterns {
public:
    // A fan over a convex loop of `points` points: (0, i, i + 1).
    std::span<const std::uint32_t> Fan(size_t points);
    // A band between an outer loop of `count` points and an inner loop of as many after it.
    std::span<const std::uint32_t> Ring(size_t count);

private:
    std::vector<std::vector<std::uint32_t>> fans_;
    std::vector<std::vector<std::uint32_t>> rings_;
};

}  // namespace engine
