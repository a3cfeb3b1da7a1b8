#pragma once

#include <deque>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/reflect/EnumNames.h"
#include "engine/reflect/Json.h"

// A save record as the cloud save stores it: enumerations as their declared names, no
// indentation, object keys in field declaration order.
namespace CloudSaveJson {

template <class T>
engine::Json Value(const T& value);

namespace detail {
template <class T>
struct IsSequence : std::false_type {};
template <class T>
struct IsSequence<std::vector<T>> : std::true_type {};
template <class T>
struct IsSequence<std::deque<T>> : std::true_type {};

struct ObjectWriter {
    engine::Json& object;
    template <class F>
    void operator()(const char* name, const F& field) {
        object[name] = Value(field);
    }
};
}  // namespace detail

template <class T>
engine::Json Value(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return std::string(engine::EnumName(value));
    } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> ||
                         std::is_same_v<T, std::string>) {
        return engine::Json(value);
    } else if constexpr (detail::IsSequence<T>::value) {
        engine::Json array = engine::Json::array();
        for (const auto& entry : value)
            array.push_back(Value(entry));
        return array;
    } else {
        engine::Json object = engine::Json::object();
        T copy = value;  // the field lists are written for mutable records
        detail::ObjectWriter writer{object};
        copy.Fields(writer);
        return object;
    }
}

}  // namespace CloudSaveJson
