#pragma once

#include <initializer_list>

namespace engine {

// Layer masks are 32-bit sets of the game object layers 0..31 (bit n is layer n).
namespace LayerMask {

inline constexpr int kEverything = ~0;
inline constexpr int kNothing = 0;

constexpr int Of(int layer) {
    return layer >= 0 && layer < 32 ? static_cast<int>(1u << layer) : 0;
}

constexpr int Of(std::initializer_list<int> layers) {
    int mask = 0;
    for (int layer : layers)
        mask |= Of(layer);
    return mask;
}

constexpr bool Contains(int mask, int layer) {
    return (mask & Of(layer)) != 0;
}

}  // namespace LayerMask
}  // namespace engine
