#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

// The rich-text pieces of an objective's line: its colour tags and the one number it shows.
namespace TutorialObjectiveText {

inline constexpr const char* kGreenTag = "<color=green>";
inline constexpr const char* kCloseTag = "</color>";

// "<color=green>", or "<color=#RRGGBBAA>" for a colour of its own.
std::string OpeningTag(bool useDifferentColor, engine::Color color);

// The format with `openingTag` inserted `charsBefore` characters before its first "{" and the
// closing tag right after the first "}" that follows. A format without such a placeholder, or
// with too few characters before it, comes back uncoloured: a tag at a made-up place would cut
// a word or go before the text starts.
std::string ColourPlaceholder(std::string_view format, std::size_t charsBefore, std::string_view openingTag);

// Every "{0}", "{0:F<n>}" and "{0:D<n>}" of the format filled with `value` (fixed with n
// decimals, a whole number with at least n digits, or the shortest text); other text and
// unknown placeholders stay as they are.
std::string FillPlaceholder(std::string_view format, double value);

// The text between the opening tag and "</color>", or as it is when not coloured.
std::string Wrap(std::string_view text, bool colour, bool useDifferentColor, engine::Color color);

}  // namespace TutorialObjectiveText
