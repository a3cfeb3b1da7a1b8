#pragma once

namespace engine {

// Smooth gradient noise over the plane, the same for every run: Noise(x, y) lies in 0..1,
// changes gradually with x and y, and is 0.5 at whole-number points. It repeats every 256 units
// along each axis.
class Perlin {
public:
    static float Noise(float x, float y);
};

}  // namespace engine
