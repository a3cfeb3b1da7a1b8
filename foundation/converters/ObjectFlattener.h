#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/reflect/EnumNames.h"
#include "engine/reflect/Fields.h"
#include "engine/reflect/JsonSerialize.h"

// Flattens a record into a table of field name to value, for event parameters: numbers, flags
// and texts as they are, enumerations as their numbers, and anything else (lists, nested
// records) as one text: its JSON, written with enumeration names, and flattened once more by
// FlattenJsonArray ("[{a, b}, {c}]" becomes "{a,b}{c}").
namespace ObjectFlattener {

template <class T>
constexpr bool IsSimple = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

// Each element of a JSON array that is an object becomes "{" + its values joined by "," + "}",
// each one that is an array the same with its elements; other elements are left out, and the
// pieces follow each other. Not an array: "[Error parsing JSON: " + the reason + "]".
std::string FlattenJsonArray(std::string_view json);

// JSON of any value with enumerations written as their names.
template <class T>
engine::Json WriteWithEnumNames(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        const std::string_view name = engine::EnumName(value);
        return name.empty() ? engine::Json(engine::EnumNumber(value)) : engine::Json(std::string(name));
    } else if constexpr (IsSimple<T>) {
        return engine::Json(value);
    } else if constexpr (requires {
                             value.has_value();
                             *value;
                         }) {
        return value ? WriteWithEnumNames(*value) : engine::Json(nullptr);
    } else if constexpr (requires {
                             typename T::mapped_type;
                             value.begin();
                         }) {
        engine::Json object = engine::Json::object();
        for (const auto& [key, element] : value) {
            const engine::Json keyJson = WriteWithEnumNames(key);
            object[keyJson.is_string() ? keyJson.template get<std::string>() : keyJson.dump()] =
                WriteWithEnumNames(element);
        }
        return object;
    } else if constexpr (requires {
                             typename T::value_type;
                             value.begin();
                             value.end();
                         }) {
        engine::Json array = engine::Json::array();
        for (const auto& element : value) {
            array.push_back(WriteWithEnumNames(element));
        }
        return array;
    } else if constexpr (engine::HasFields<T>) {
        engine::Json object = engine::Json::object();
        engine::ForEachField(value, [&object](const char* name, const auto& field) {
            object[name] = WriteWithEnumNames(field);
        });
        return object;
    } else {
        return engine::ToJson(value);
    }
}

template <class T>
engine::Json FlattenValue(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return engine::Json(engine::EnumNumber(value));
    } else if constexpr (IsSimple<T>) {
        return engine::Json(value);
    } else {
        return engine::Json(FlattenJsonArray(WriteWithEnumNames(value).dump()));
    }
}

// Field name to flattened value, in declaration order.
template <engine::HasFields T>
engine::Json FlattenObject(const T& record) {
    engine::Json table = engine::Json::object();
    engine::ForEachField(
        record, [&table](const char* name, const auto& field) { table[name] = FlattenValue(field); });
    return table;
}

// An empty table for no object.
template <engine::HasFields T>
engine::Json ToDictionary(const T* object) {
    return object != nullptr ? FlattenObject(*object) : engine::Json::object();
}

}  // namespace ObjectFlattener
