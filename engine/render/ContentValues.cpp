/*
 * Turns JSON values into colours, vectors and floats, choosing the accepted form by the JSON type
 * found. Results are built in locals or checked first, and `out` is assigned only once the whole
 * value is known to fit, so a caller can preset a default and ignore a false return.
 */
#include "engine/render/ContentValues.h"

#include <cstdlib>
#include <string>

namespace engine {
namespace {

bool ReadHexColor(const std::string& text, Color& out) {
    if (text.size() != 7 && text.size() != 9)
        return false;
    if (text[0] != '#')
        return false;
    char* end = nullptr;
    // The end pointer must reach the end of the text, so a stray character such as the G in
    // "#12345G" rejects the value.
    const unsigned long value = std::strtoul(text.c_str() + 1, &end, 16);
    if (end != text.c_str() + text.size())
        return false;
    const bool hasAlpha = text.size() == 9;
    // Six digits are moved up one byte and given full alpha, so both lengths unpack alike:
    // "#FF8000" becomes 0xFF8000FF.
    const unsigned long rgba = hasAlpha ? value : (value << 8) | 0xff;
    out = Color::FromBytes(static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                           static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba));
    return true;
}

}  // namespace

bool ReadContentFloat(const Json& json, float& out) {
    if (!json.is_number())
        return false;
    out = json.get<float>();
    return true;
}

bool ReadContentColor(const Json& json, Color& out) {
    if (json.is_string())
        return ReadHexColor(json.get<std::string>(), out);
    if (json.is_array() && (json.size() == 3 || json.size() == 4)) {
        // Alpha stays 1 when the array has three numbers.
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < json.size(); ++i) {
            if (!ReadContentFloat(json[i], c[i]))
                return false;
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    if (json.is_object()) {
        Color c = Color::White();
        // A channel that is absent or not a number keeps its value from white, so any object is
        // accepted.
        ReadContentFloat(json.value("r", Json(c.r)), c.r);
        ReadContentFloat(json.value("g", Json(c.g)), c.g);
        ReadContentFloat(json.value("b", Json(c.b)), c.b);
        ReadContentFloat(json.value("a", Json(c.a)), c.a);
        out = c;
        return true;
    }
    return false;
}

bool ReadContentVector2(const Json& json, Vector2& out) {
    if (json.is_array() && json.size() == 2 && json[0].is_number() && json[1].is_number()) {
        out = {json[0].get<float>(), json[1].get<float>()};
        return true;
    }
    if (json.is_object() && json.contains("x") && json.contains("y") && json["x"].is_number() &&
        json["y"].is_number()) {
        out = {json["x"].get<float>(), json["y"].get<float>()};
        return true;
    }
    return false;
}

}  // namespace engine
