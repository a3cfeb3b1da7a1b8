/*
 * Computes 20 * log10(level^e), putting 0.0001 in place of a zero power so that the logarithm
 * stays finite.
 */
#include "foundation/audio/AudioVolume.h"

#include <cmath>

namespace AudioVolume {

float LevelToDecibels(float level) {
    constexpr float kExponent = 2.7182817f;
    constexpr float kSilentPower = 0.0001f;
    float power = level > 0.0f ? std::pow(level, kExponent) : 0.0f;
    if (!(power > 0.0f)) {
        power = kSilentPower;
    }
    return 20.0f * std::log10(power);
}

}  // namespace AudioVolume
