#pragma once

#include <concepts>

#include "engine/reflect/Json.h"
#include "engine/reflect/ReadContext.h"

// The extension point of the JSON layer: one codec per value type.
//
// Specialise JsonCodec for a type the layer does not know (the object model does so for object
// and component references):
//
//     template <> struct JsonCodec<MyType> {
//         static Json Write(const MyType& value);
//         static void Read(const Json& json, MyType& out, ReadContext& context);
//     };
//
// Read must not throw and must leave `out` as it was when the JSON does not fit, reporting why
// through context.AddError. The second parameter is free for enable_if-style partial
// specialisations. Types without a codec (std::unique_ptr, std::shared_ptr, raw pointers) fail
// to compile at the point where they are written or read.

namespace engine {

template <class T, class = void>
struct JsonCodec;

template <class T>
concept JsonCodable = requires(const T& value, const Json& json, T& out, ReadContext& context) {
    { JsonCodec<T>::Write(value) } -> std::convertible_to<Json>;
    JsonCodec<T>::Read(json, out, context);
};

template <class T>
Json WriteJsonValue(const T& value) {
    static_assert(JsonCodable<T>, "no JsonCodec for this type: specialise engine::JsonCodec<T>");
    return JsonCodec<T>::Write(value);
}

template <class T>
void ReadJsonValue(const Json& json, T& out, ReadContext& context) {
    static_assert(JsonCodable<T>, "no JsonCodec for this type: specialise engine::JsonCodec<T>");
    JsonCodec<T>::Read(json, out, context);
}

// "expected <expected>, found <json's type>", at the context's path.
void ReportWrongJsonType(const Json& found, const char* expected, ReadContext& context);

}  // namespace engine
