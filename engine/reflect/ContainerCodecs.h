#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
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
        if constexpr (std::is_same_v<T, bool>) {
            std::vector<T, Allocator> values;
            values.reserve(json.size());
            for (std::size_t i = 0; i < json.size(); ++i) {
                const ReadPathScope scope(context, i);
                bool value = false;
                ReadJsonValue(json[i], value, context);
                values.push_back(value);
            }
            out = std::move(values);
        } else {
            // Elements are read where they will stay: a scene reference inside one is resolved
            // after the whole scene is built, into the address it was read at.
            out.clear();
            out.resize(json.size());
            for (std::size_t i = 0; i < json.size(); ++i) {
                const ReadPathScope scope(context, i);
                ReadJsonValue(json[i], out[i], context);
            }
        }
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
        // Read in place, like list elements, so deferred references land in the final address.
        const std::size_t errorsBefore = context.errors.size();
        const bool hadValue = out.has_value();
        if (!hadValue)
            out.emplace();
        ReadJsonValue(json, *out, context);
        if (!hadValue && context.errors.size() != errorsBefore)
            out.reset();
    }
};

}  // namespace engine
