/*
 * Turns colour text, written as hex digits or as a name, into a Color. The hex parser checks the
 * digits first and then lets their count choose the layout, while names are compared one by one
 * with a fixed table. Both answer an empty optional for text they do not accept, and neither keeps
 * state.
 */
#include "engine/ui/text/ColorText.h"

#include <array>
#include <cctype>
#include <cstdint>

#include "engine/reflect/HexDigit.h"

namespace engine::ui {
namespace {
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

struct Named {
    std::string_view name;
    std::uint8_t r, g, b;
};
constexpr std::array<Named, 11> kNames{{
    {"red", 255, 0, 0},
    {"green", 0, 255, 0},
    {"blue", 0, 0, 255},
    {"white", 255, 255, 255},
    {"black", 0, 0, 0},
    {"yellow", 255, 255, 0},
    {"orange", 255, 128, 0},
    {"purple", 160, 32, 240},
    {"grey", 128, 128, 128},
    {"gray", 128, 128, 128},
    {"lightblue", 173, 216, 230},
}};
}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
    if (text.empty() || text.front() != '#')
        return std::nullopt;
    const std::string_view digits = text.substr(1);
    std::array<int, 8> values{};
    // Reads at most eight digits so that longer text cannot write past the array; its length is
    // then rejected by the switch.
    for (size_t i = 0; i < digits.size() && i < values.size(); ++i) {
        values[i] = HexDigitValue(digits[i]);
        if (values[i] < 0)
            return std::nullopt;
    }
    // Two digits make one byte: "80" gives 8 * 16 + 0 = 128.
    const auto pair = [&](size_t i) { return static_cast<std::uint8_t>(values[i] * 16 + values[i + 1]); };
    // Multiplying by 17 doubles the digit: "8" gives 136, the same as "88", and "F" gives 255.
    const auto single = [&](size_t i) { return static_cast<std::uint8_t>(values[i] * 17); };
    switch (digits.size()) {
        case 3:
            return Color::FromBytes(single(0), single(1), single(2));
        case 4:
            return Color::FromBytes(single(0), single(1), single(2), single(3));
        case 6:
            return Color::FromBytes(pair(0), pair(2), pair(4));
        case 8:
            return Color::FromBytes(pair(0), pair(2), pair(4), pair(6));
        default:
            return std::nullopt;
    }
}

std::optional<Color> NamedColor(std::string_view name) {
    for (const Named& entry : kNames) {
        if (EqualsIgnoreCase(entry.name, name))
            return Color::FromBytes(entry.r, entry.g, entry.b);
    }
    return std::nullopt;
}

}  // namespace engine::ui
