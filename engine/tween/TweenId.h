#pragma once

#include <cstdint>

namespace engine {

// Names one pooled tween: its slot and the slot's generation when the tween was made, so a handle
// kept after its tween was killed (and the slot reused) is recognised as stale.
struct TweenId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: no tween

    bool operator==(const TweenId&) const = default;
};

}  // namespace engine
