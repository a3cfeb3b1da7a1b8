#pragma once

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "engine/reflect/EnumNames.h"
#include "engine/reflect/JsonSerialize.h"

// Parses a cell of a text table into a value of the field's type. Each parser leaves `out`
// unchanged and returns false when the whole text is not a value of that type.
//
// - integers: decimal digits with an optional minus sign, within the type's range;
// - float and double: decimal or exponent notation, finite and within range;
// - bool: true, false, True, False, 1 or 0;
// - enumerations: a declared name, or a declared number (any number in range when the
//   enumeration has no name table);
// - std::string: the text as it stands;
// - anything else: the text as JSON, read as FromJson would, and taken only when it reads
//   without an error.
// Surrounding spaces and tabs are ignored except for strings.

namespace engine {

std::string_view TrimTextCell(std::string_view text);
bool ParseBoolText(std::string_view text, bool& out);

template <class T>
bool ParseNumberText(std::string_view text, T& out) {
    const std::string_view trimmed = TrimTextCell(text);
    T value{};
    const char* const end = trimmed.data() + trimmed.size();
    const auto [stop, error] = std::from_chars(trimmed.data(), end, value);
    if (trimmed.empty() || error != std::errc{} || stop != end) {
        return false;
    }
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    out = value;
    return true;
}

template <class E>
requires std::is_enum_v<E>
bool ParseEnumText(std::string_view text, E& out) {
    const std::string_view trimmed = TrimTextCell(text);
    if (EnumFromName(trimmed, out)) {
        return true;
    }
    std::underlying_type_t<E> number{};
    if (!ParseNumberText(trimmed, number)) {
        return false;
    }
    if (HasEnumNames<E> && !EnumIsDeclared<E>(number)) {
        return false;
    }
    out = static_cast<E>(number);
    return true;
}

template <class T>
bool ParseJsonValueText(std::string_view text, T& out) {
    if constexpr (std::is_copy_constructible_v<T>) {
        const std::optional<Json> json = ParseJsonText(text, nullptr);
        if (!json) {
            return false;
        }
        T value = out;
        ReadContext context;
        ReadJsonValue(*json, value, context);
        if (!context.errors.empty()) {
            return false;
        }
        out = std::move(value);
        return true;
    } else {
        return false;
    }
}

template <class T>
bool ParseText(std::string_view text, T& out) {
    if constexpr (std::is_same_v<T, std::string>) {
        out = text;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        return ParseBoolText(text, out);
    } else if constexpr (JsonInteger<T> || JsonFloating<T>) {
        return ParseNumberText(text, out);
    } else if constexpr (std::is_enum_v<T>) {
        return ParseEnumText(text, out);
    } else {
        return ParseJsonValueText(text, out);
    }
}

}  // namespace engine
