#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Color.h"

namespace engine::ui {

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (the leading '#' is required). Empty when malformed.
std::optional<Color> ParseHexColor(std::string_view text);
// The colour names rich text accepts (red, green, blue, white, black, yellow, orange, purple,
// grey, lightblue), case-insensitive. Empty for other names.
std::optional<Color> NamedColor(std::string_view name);

}  // namespace engine::ui
