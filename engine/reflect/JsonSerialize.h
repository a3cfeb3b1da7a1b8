#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/ContainerCodecs.h"
#include "engine/reflect/EnumCodec.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/reflect/JsonText.h"
#include "engine/reflect/MapCodecs.h"
#include "engine/reflect/MathFields.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/RecordCodec.h"
#include "engine/reflect/ScalarCodecs.h"

// Entry points for writing values to JSON and reading them back. None of them throws.

namespace engine {

template <class T>
Json ToJson(const T& value) {
    return WriteJsonValue(value);
}

// Without a context, read errors are reported as log warnings.
template <class T>
void FromJson(const Json& json, T& out, ReadContext* context = nullptr) {
    if (context != nullptr) {
        ReadJsonValue(json, out, *context);
        return;
    }
    ReadContext local;
    ReadJsonValue(json, out, local);
    ReportUncollectedErrors(local);
}

template <class T>
std::string ToJsonText(const T& value) {
    return DumpPrettyJson(ToJson(value));
}

// False, with `out` untouched, when the text is not JSON. Values of the wrong type do not make
// it fail; they are reported like FromJson reports them.
template <class T>
bool FromJsonText(std::string_view text, T& out, std::string* error = nullptr,
                  ReadContext* context = nullptr) {
    const std::optional<Json> json = ParseJsonText(text, error);
    if (!json) {
        return false;
    }
    FromJson(*json, out, context);
    return true;
}

}  // namespace engine
