/*
 * Converts colours between 0..255 integers, hex text and float channels. HexToColor strips the
 * "#", leaves the digits to ParseHexChannels and HexDigit, and turns their empty result into
 * kUnparsedColor; ColorToHex goes the other way through ToByte.
 */
#include "foundation/extensions/ColorExtension.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

// Channel values 0..255 of "RGB", "RGBA", "RRGGBB" or "RRGGBBAA"; alpha 255 when absent.
std::optional<std::array<int, 4>> ParseHexChannels(std::string_view digits) {
    const std::size_t size = digits.size();
    if (size != 3 && size != 4 && size != 6 && size != 8) {
        return std::nullopt;
    }
    const std::size_t perChannel = size <= 4 ? 1 : 2;
    // Alpha keeps this 255 for 3 and 6 digits, where the loop ends after the blue channel.
    std::array<int, 4> channels{0, 0, 0, 255};
    for (std::size_t channel = 0; channel * perChannel < size; ++channel) {
        int value = 0;
        for (std::size_t i = 0; i < perChannel; ++i) {
            const std::optional<int> digit = HexDigit(digits[channel * perChannel + i]);
            if (!digit) {
                return std::nullopt;
            }
            value = value * 16 + *digit;
        }
        // A single digit counts as itself doubled, d * 16 + d = d * 17: "F80" gives 255, 136, 0,
        // the same as "FF8800".
        channels[channel] = perChannel == 1 ? value * 17 : value;
    }
    return channels;
}

int ToByte(float channel) {
    // Rounds to the nearest byte, then clamps: 0.5 gives 127.5 and so 128, while 1.2 gives 306 and
    // so 255.
    return std::clamp(static_cast<int>(std::lround(channel * 255.0f)), 0, 255);
}

}  // namespace

engine::Color ColorExtension::RGBToColor(int red, int green, int blue, float alpha) {
    // Nothing is clamped: 510 would give 2.0. Alpha is already a fraction and passes through
    // unchanged.
    return {static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f,
            static_cast<float>(blue) / 255.0f, alpha};
}

engine::Color ColorExtension::HexToColor(std::string_view text) {
    // A "#" anywhere counts as given; only a leading one is part of the HTML form.
    if (text.find('#') != std::string_view::npos) {
        // front() is valid because a "#" was found. A second "#" stays in the text and fails as a
        // digit.
        if (text.front() != '#') {
            return kUnparsedColor;
        }
        text.remove_prefix(1);
    }
    const std::optional<std::array<int, 4>> channels = ParseHexChannels(text);
    if (!channels) {
        return kUnparsedColor;
    }
    // Each channel is within 0..255 by now, so the casts lose nothing.
    return engine::Color::FromBytes(
        static_cast<std::uint8_t>((*channels)[0]), static_cast<std::uint8_t>((*channels)[1]),
        static_cast<std::uint8_t>((*channels)[2]), static_cast<std::uint8_t>((*channels)[3]));
}

engine::Color ColorExtension::WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

std::string ColorExtension::ColorToHex(engine::Color color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        const int value = ToByte(channel);
        // High digit first: 165 splits into 10 and 5, which gives "A5".
        hex.push_back(kDigits[value / 16]);
        hex.push_back(kDigits[value % 16]);
    }
    return hex;
}
