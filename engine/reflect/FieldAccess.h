#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/Fields.h"
#include "engine/reflect/JsonSerialize.h"
#include "engine/reflect/TextParse.h"

// Run-time access to one field by its name, for data that names fields in text (remote tables,
// developer tools).

namespace engine {

// True when the record has the field and the value was read without an error. Problems go to
// `context`, or as log warnings when none is given.
template <HasFields T>
bool SetFieldFromJson(T& record, std::string_view name, const Json& value, ReadContext* context = nullptr) {
    ReadContext local;
    ReadContext& target = context != nullptr ? *context : local;
    const std::size_t errorsBefore = target.errors.size();
    const bool found = VisitField(record, name, [&](auto& field) {
        const ReadPathScope scope(target, name);
        ReadJsonValue(value, field, target);
    });
    if (!found) {
        target.AddError("no field named \"" + std::string(name) + "\"");
    }
    if (context == nullptr) {
        ReportUncollectedErrors(local);
    }
    return target.errors.size() == errorsBefore;
}

template <HasFields T>
std::optional<Json> GetFieldJson(const T& record, std::string_view name) {
    std::optional<Json> json;
    VisitField(record, name, [&json](const auto& field) { json = WriteJsonValue(field); });
    return json;
}

// Parses `text` into the field's type (see TextParse.h). False, with the field unchanged, when
// there is no such field or the text does not parse.
template <HasFields T>
bool SetFieldFromText(T& record, std::string_view name, std::string_view text) {
    bool parsed = false;
    VisitField(record, name, [&](auto& field) { parsed = ParseText(text, field); });
    return parsed;
}

}  // namespace engine
