/*
 * Builds the rich-text line of a tutorial objective by putting colour tags round its number and
 * writing the value into the placeholder. ColourPlaceholder finds the number by its braces, so it
 * has to run on the format before FillPlaceholder replaces them. FillPlaceholder hands the inside
 * of each pair of braces to Render, which picks one of three number formats or gives nothing, and
 * then the original text stays. All functions work on their arguments alone and return new
 * strings. Input that does not fit comes back unchanged instead of raising an error.
 */
#include "ui/Tutorial/TutorialObjectiveText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "foundation/extensions/ColorExtension.h"

namespace TutorialObjectiveText {

namespace {

// The digits after a format letter; none means the letter's default.
std::optional<int> PrecisionOf(std::string_view digits) {
    // No digits and bad digits both give nothing, so Render also looks at whether the digits were
    // empty.
    if (digits.empty())
        return std::nullopt;
    int precision = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), precision);
    // from_chars stops at the first foreign character and accepts a minus sign, so "2x" is caught
    // by the end check and "-1" by the range check.
    if (error != std::errc{} || end != digits.data() + digits.size() || precision < 0 || precision > 20)
        return std::nullopt;
    return precision;
}

// snprintf cuts a text longer than 63 characters instead of writing past the buffer.
std::string Fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

std::string Whole(double value, int minimumDigits) {
    char buffer[64];
    // llround takes halves away from zero, so 2.5 with two digits gives "03".
    std::snprintf(buffer, sizeof buffer, "%0*lld", minimumDigits,
                  static_cast<long long>(std::llround(value)));
    return buffer;
}

std::string Shortest(double value) {
    char buffer[64];
    // %g drops trailing zeros: 3.0 gives "3" and 2.5 gives "2.5".
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

// The text of one placeholder's inside ("0", "0:F1", "0:D"), or nothing when it is not ours.
std::optional<std::string> Render(std::string_view inside, double value) {
    if (inside == "0")
        return Shortest(value);
    if (inside.size() < 3 || inside.substr(0, 2) != "0:")
        return std::nullopt;
    const char letter = inside[2];
    const std::string_view digits = inside.substr(3);
    const std::optional<int> precision = PrecisionOf(digits);
    // Digits that were given but could not be used make the whole placeholder unknown; falling
    // back to the default would hide the mistake.
    if (!digits.empty() && !precision)
        return std::nullopt;
    if (letter == 'F' || letter == 'f')
        return Fixed(value, precision.value_or(2));
    if (letter == 'D' || letter == 'd')
        return Whole(value, precision.value_or(1));
    return std::nullopt;
}

bool IsContinuationByte(char c) {
    // UTF-8 bytes after the first of a character have the form 10xxxxxx.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The byte index `count` characters (not bytes: the texts are UTF-8) before `from`; nothing when
// the text has fewer characters before it.
std::optional<std::size_t> CharactersBack(std::string_view text, std::size_t from, std::size_t count) {
    std::size_t at = from;
    for (std::size_t i = 0; i < count; ++i) {
        if (at == 0)
            return std::nullopt;
        --at;
        // In a text that starts with a two-byte letter before the brace at byte 2, one step lands
        // on byte 1, a continuation byte, and goes on to byte 0.
        while (at > 0 && IsContinuationByte(text[at]))
            --at;
    }
    return at;
}

}  // namespace

std::string OpeningTag(bool useDifferentColor, engine::Color color) {
    if (!useDifferentColor)
        return kGreenTag;
    return "<color=#" + ColorExtension::ColorToHex(color) + ">";
}

std::string ColourPlaceholder(std::string_view format, std::size_t charsBefore, std::string_view openingTag) {
    const std::size_t open = format.find('{');
    if (open == std::string_view::npos)
        return std::string(format);
    const std::optional<std::size_t> tagAt = CharactersBack(format, open, charsBefore);
    const std::size_t close = format.find('}', open);
    if (!tagAt || close == std::string_view::npos)
        return std::string(format);
    std::string coloured;
    coloured.reserve(format.size() + openingTag.size() + 8);
    coloured.append(format.substr(0, *tagAt));
    coloured.append(openingTag);
    // With "Hit x{0:D} of 5" and one character before, the brace is at 5 and the tag goes in at 4,
    // so "x{0:D}" is coloured and " of 5" is not.
    coloured.append(format.substr(*tagAt, close + 1 - *tagAt));
    coloured.append(kCloseTag);
    coloured.append(format.substr(close + 1));
    return coloured;
}

std::string FillPlaceholder(std::string_view format, double value) {
    std::string filled;
    filled.reserve(format.size() + 8);
    std::size_t at = 0;
    while (at < format.size()) {
        const std::size_t open = format.find('{', at);
        if (open == std::string_view::npos)
            break;
        const std::size_t close = format.find('}', open);
        if (close == std::string_view::npos)
            break;
        filled.append(format.substr(at, open - at));
        const std::optional<std::string> rendered = Render(format.substr(open + 1, close - open - 1), value);
        // "{0}/{0:D3}" with the value 7 becomes "7/007". Filled text is not searched again,
        // because the scan goes on after the closing brace.
        filled.append(rendered ? *rendered : std::string(format.substr(open, close + 1 - open)));
        at = close + 1;
    }
    // Also carries over an opening brace that is never closed, since the loop stops without moving
    // past it.
    filled.append(format.substr(at));
    return filled;
}

std::string Wrap(std::string_view text, bool colour, bool useDifferentColor, engine::Color color) {
    if (!colour)
        return std::string(text);
    return OpeningTag(useDifferentColor, color) + std::string(text) + kCloseTag;
}

}  // namespace TutorialObjectiveText
