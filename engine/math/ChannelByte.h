#pragma once

#include <cstdint>

namespace engine {

// A colour channel in 0..1 as a byte: clamped, times 255, rounded half away from zero exactly as
// std::lround rounds (NaN gives 0). Written out because pixel loops call it for every channel and
// the library call cost more than the blending around it. Below 2^23 the fraction of a float is
// exact, so the half is found without error.
constexpr std::uint8_t ChannelByte(float channel) {
    if (!(channel > 0.0f))
        return 0;
    if (channel >= 1.0f)
        return 255;
    const float scaled = channel * 255.0f;
    const int whole = static_cast<int>(scaled);
    return static_cast<std::uint8_t>(whole + (scaled - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

}  // namespace engine
