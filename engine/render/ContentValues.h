#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Json.h"

namespace engine {

// Compact value forms of hand-written render content: colours as "#RRGGBB", "#RRGGBBAA",
// [r, g, b(, a)] in 0..1 or {"r":..}; vectors as [x, y] or {"x":.., "y":..}. Each returns false
// (leaving `out` as it was) when the value has another form.
bool ReadContentColor(const Json& json, Color& out);
bool ReadContentVector2(const Json& json, Vector2& out);
bool ReadContentFloat(const Json& json, float& out);

}  // namespace engine
