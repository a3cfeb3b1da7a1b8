#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/JsonCodec.h"

// Lists, fixed arrays and optional values.
//
// A list read from JSON replaces the whole list; an element that does not fit is kept at its
// default value and reported, so the other elements and their positions survive.

namespace engine {

template <class T, class Allocator>
struct JsonCodec<std::vector<T, Allocator>> {
    static Json Write(const std::vector<T, Allocator>& values) {
        Json array = Json::array();
        for (const auto& value : values) {
            array.push_back(WriteJsonValue<T>(value));
        }
        return array;
    }

    static void Read(const Json& json, std::vector<T, Allocator>& out, ReadContext& context) {
        if (!json.is_array()) {
            ReportWrongJsonType(json, "an array", context);
            return;
        }
        std::vector<T, Allocator> values;
        values.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            const ReadPathScope scope(context, i);
            T value{};
            ReadJsonValue(json[i], value, context);
            values.push_back(std::move(value));
        }
        out = std::move(values);
    }
};

// Read in place: elements missing from a shorter array keep their values; extra ones are dropped.
// Both are reported because either means the data was written for another size.
template <class T, std::size_t N>
struct JsonCodec<std::array<T, N>> {
    static Json Write(const std::array<T, N>& values) {
        Json array = Json::array();
        for (const T& value : values) {
            array.push_back(WriteJsonValue(value));
        }
        return array;
    }

    static void Read(const Json& json, std::array<T, N>& out, ReadContext& context) {
        if (!json.is_array()) {
            ReportWrongJsonType(json, "an array", context);
            return;
        }
        if (json.size() != N) {
            context.AddError("expected " + std::to_string(N) + " elements, found " +
                             std::to_string(json.size()));
        }
        for (std::size_t i = 0; i < N && i < json.size(); ++i) {
            const ReadPathScope scope(context, i);
            ReadJsonValue(json[i], out[i], context);
        }
    }
};

// Empty is null. A value that fails to read leaves an empty optional empty.
template <class T>
struct JsonCodec<std::optional<T>> {
    static Json Write(const std::optional<T>& value) {
        return value ? WriteJsonValue(*value) : Json(nullptr);
    }

    static void Read(const Json& json, std::optional<T>& out, ReadContext& context) {
        if (json.is_null()) {
            out.reset();
            return;
        }
        const std::size_t errorsBefore = context.errors.size();
        T value = out.value_or(T{});
        ReadJsonValue(json, value, context);
        if (out.has_value() || context.errors.size() == errorsBefore) {
            out = std::move(value);
        }
    }
};

}  // namespace engine
