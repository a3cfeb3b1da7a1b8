#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Which pairs of layers (0..31) collide; symmetric, every pair on by default.
class LayerCollisionMatrix {
public:
    LayerCollisionMatrix() { Reset(); }

    void Set(int a, int b, bool collide);
    bool Get(int a, int b) const;
    void Reset() { rows_.fill(~std::uint32_t{0}); }

private:
    static bool IsLayer(int layer) { return layer >= 0 && layer < 32; }

    std::array<std::uint32_t, 32> rows_{};
};

}  // namespace engine
