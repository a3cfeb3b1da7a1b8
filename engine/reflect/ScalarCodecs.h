#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "engine/reflect/JsonCodec.h"

// Booleans, numbers and strings.
//
// Integers of every width keep their exact value: 64-bit values are stored as JSON integers,
// never through a double. Finite floats and doubles read back bit for bit; a float is written as
// the shortest decimal that reads back as the same float, so 0.1f appears as 0.1 in the file.

namespace engine {

template <class T>
concept JsonInteger = std::integral<T> && !std::same_as<T, bool>;

template <class T>
concept JsonFloating = std::same_as<T, float> || std::same_as<T, double>;

// Number conversions shared by the integer and enum codecs (JsonNumbers.cpp).
// Whole numbers may arrive as signed or unsigned JSON integers, or as floats without a fraction
// from tools that know only doubles; these return false when the value is not whole or does not
// fit 64 bits.
bool IsWholeJsonNumber(const Json& json);
bool JsonToInt64(const Json& json, std::int64_t& out);
bool JsonToUInt64(const Json& json, std::uint64_t& out);
void ReportIntegerOutOfRange(const Json& found, std::int64_t min, std::uint64_t max, ReadContext& context);

// Non-finite values are written as 0 and reported as log warnings.
Json FloatingToJson(float value);
Json FloatingToJson(double value);
bool ReadJsonFloating(const Json& json, float& out, ReadContext& context);
bool ReadJsonFloating(const Json& json, double& out, ReadContext& context);

// Leaves `out` unchanged and reports when the JSON is not a whole number within T's range.
template <JsonInteger T>
bool ReadJsonInteger(const Json& json, T& out, ReadContext& context) {
    if (!IsWholeJsonNumber(json)) {
        ReportWrongJsonType(json, "a whole number", context);
        return false;
    }
    if constexpr (std::is_signed_v<T>) {
        std::int64_t value = 0;
        if (JsonToInt64(json, value) && std::in_range<T>(value)) {
            out = static_cast<T>(value);
            return true;
        }
    } else {
        std::uint64_t value = 0;
        if (JsonToUInt64(json, value) && std::in_range<T>(value)) {
            out = static_cast<T>(value);
            return true;
        }
    }
    ReportIntegerOutOfRange(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), context);
    return false;
}

template <>
struct JsonCodec<bool> {
    static Json Write(bool value) { return value; }
    static void Read(const Json& json, bool& out, ReadContext& context) {
        if (!json.is_boolean()) {
            ReportWrongJsonType(json, "a boolean", context);
            return;
        }
        out = json.get<bool>();
    }
};

template <JsonInteger T>
struct JsonCodec<T> {
    static Json Write(T value) {
        if constexpr (std::is_signed_v<T>) {
            return static_cast<std::int64_t>(value);
        } else {
            return static_cast<std::uint64_t>(value);
        }
    }
    static void Read(const Json& json, T& out, ReadContext& context) { ReadJsonInteger(json, out, context); }
};

template <JsonFloating T>
struct JsonCodec<T> {
    static Json Write(T value) { return FloatingToJson(value); }
    static void Read(const Json& json, T& out, ReadContext& context) { ReadJsonFloating(json, out, context); }
};

// Strings are UTF-8. Invalid byte sequences are replaced by U+FFFD when the text is produced.
template <>
struct JsonCodec<std::string> {
    static Json Write(const std::string& value) { return value; }
    static void Read(const Json& json, std::string& out, ReadContext& context) {
        if (!json.is_string()) {
            ReportWrongJsonType(json, "a string", context);
            return;
        }
        out = json.get_ref<const std::string&>();
    }
};

}  // namespace engine
