#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A colour gradient for tweens: colour keys and alpha keys, each at a time in 0..1, blended
// linearly. The engine has no general gradient type yet; when one arrives this converts to it.
struct TweenGradient {
    struct ColorKey {
        Color color;  // alpha ignored
        float time = 0.0f;
    };
    struct AlphaKey {
        float alpha = 1.0f;
        float time = 0.0f;
    };

    std::vector<ColorKey> colorKeys;  // sorted by time; empty reads as white
    std::vector<AlphaKey> alphaKeys;  // sorted by time; empty reads as opaque

    Color Evaluate(float t) const;
};

}  // namespace engine
