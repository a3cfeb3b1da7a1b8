/*
 * Stores one 32-bit row per layer, where bit b of row a tells whether a and b collide.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include <string>

#include "engine/util/Log.h"

namespace engine {

void LayerCollisionMatrix::Set(int a, int b, bool collide) {
    if (!IsLayer(a) || !IsLayer(b)) {
        Log::Warning("Layer collision: layers are 0-31, got " + std::to_string(a) + " and " +
                     std::to_string(b));
        return;
    }
    const auto bitA = std::uint32_t{1} << a;
    const auto bitB = std::uint32_t{1} << b;
    // Set(2, 5, false) clears bit 5 of row 2 and bit 2 of row 5, so Get can read either row.
    if (collide) {
        rows_[a] |= bitB;
        rows_[b] |= bitA;
    } else {
        rows_[a] &= ~bitB;
        rows_[b] &= ~bitA;
    }
}

bool LayerCollisionMatrix::Get(int a, int b) const {
    if (!IsLayer(a) || !IsLayer(b))
        return false;
    return (rows_[a] >> b) & 1u;
}

}  // namespace engine
