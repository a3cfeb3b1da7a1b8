/*
 * Hashes the four lattice corners around a point to gradients, takes each gradient's dot product
 * with the offset from its corner, and blends the results with eased weights. The shared shuffle
 * table is built on the first finite sample and only read after that. Non-finite input returns the
 * midpoint before any lookup.
 */
#include "engine/math/Perlin.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

constexpr int kPeriod = 256;

// A fixed shuffle of 0..255, doubled so that lookups never wrap.
std::array<std::uint8_t, kPeriod * 2> MakePermutation() {
    std::array<std::uint8_t, kPeriod * 2> table{};
    for (int i = 0; i < kPeriod; ++i)
        table[i] = static_cast<std::uint8_t>(i);
    // Must be nonzero, as the xor shifts would keep zero at zero; being fixed, it gives the same
    // table every run.
    std::uint32_t state = 0x9E3779B9u;
    for (int i = kPeriod - 1; i > 0; --i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const int j = static_cast<int>(state % static_cast<std::uint32_t>(i + 1));
        std::swap(table[i], table[j]);
    }
    for (int i = 0; i < kPeriod; ++i)
        table[kPeriod + i] = table[i];
    return table;
}

const std::array<std::uint8_t, kPeriod * 2>& Permutation() {
    static const auto table = MakePermutation();
    return table;
}

float Fade(float t) {
    // The slope is zero at both ends, so neighbouring cells join without a crease; 0, 0.5 and 1
    // map to themselves.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// Dot product of the offset with one of eight lattice gradients.
float Gradient(int hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

float Perlin::Noise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y))
        return 0.5f;
    const auto& p = Permutation();
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    // The mask wraps negatives too: x = -0.25 has floor -1, so it lands in cell 255 with dx 0.75.
    const int xi = static_cast<int>(static_cast<std::int64_t>(fx) & (kPeriod - 1));
    const int yi = static_cast<int>(static_cast<std::int64_t>(fy) & (kPeriod - 1));
    const float dx = x - fx;
    const float dy = y - fy;
    const float u = Fade(dx);
    const float v = Fade(dy);

    // At most 255 + 255 = 510, so a + 1 and b + 1 stay within the 512 entries.
    const int a = p[xi] + yi;
    const int b = p[xi + 1] + yi;
    const float bottom = Lerp(Gradient(p[a], dx, dy), Gradient(p[b], dx - 1.0f, dy), u);
    const float top = Lerp(Gradient(p[a + 1], dx, dy - 1.0f), Gradient(p[b + 1], dx - 1.0f, dy - 1.0f), u);
    const float noise = Lerp(bottom, top, v);  // within -1..1
    return std::clamp((noise + 1.0f) * 0.5f, 0.0f, 1.0f);
}

}  // namespace engine
