#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/reflect/Fields.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/RecordCodec.h"

// Reads the intermediate JSON of the remote tables into their row records. The sheets carry some
// values in another form than the records declare: a room number as a quoted number, the word
// false for an empty cell, flags written as words, ids that are numbers. This reader takes a
// quoted number as that number, a quoted true or false (any letter case, white space around it)
// as that flag, the word false in a numeric field as 0, and a number in a text field as its text.
// Keys the record does not declare are ignored and an absent key leaves the field as constructed.
// Anything else that does not fit leaves the field as it was and is reported in the context.
namespace LenientJson {

bool ReadFlag(const engine::Json& json, bool& out);
bool ReadWhole(const engine::Json& json, long long& out);
bool ReadReal(const engine::Json& json, double& out);
bool ReadText(const engine::Json& json, std::string& out);

template <class T>
void Read(const engine::Json& json, T& out, engine::ReadContext& context);

template <class T>
void ReadRecord(const engine::Json& json, T& record, engine::ReadContext& context) {
    if (!json.is_object()) {
        engine::ReportWrongJsonType(json, "an object", context);
        return;
    }
    engine::detail::JsonMemberCursor members(json);
    engine::ForEachField(record, [&](const char* name, auto& field) {
        if (const engine::Json* member = members.Find(name)) {
            const engine::ReadPathScope scope(context, name);
            Read(*member, field, context);
        }
    });
}

template <class T>
void Read(const engine::Json& json, T& out, engine::ReadContext& context) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!ReadFlag(json, out)) {
            engine::ReportWrongJsonType(json, "a flag", context);
        }
    } else if constexpr (std::is_integral_v<T>) {
        long long value = 0;
        if (ReadWhole(json, value) && std::in_range<T>(value)) {
            out = static_cast<T>(value);
        } else {
            engine::ReportWrongJsonType(json, "a whole number", context);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        double value = 0.0;
        if (ReadReal(json, value)) {
            out = static_cast<T>(value);
        } else {
            engine::ReportWrongJsonType(json, "a number", context);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!ReadText(json, out)) {
            engine::ReportWrongJsonType(json, "a text", context);
        }
    } else if constexpr (requires {
                             typename T::value_type;
                             out.push_back(typename T::value_type{});
                         }) {
        if (!json.is_array()) {
            engine::ReportWrongJsonType(json, "an array", context);
            return;
        }
        T values;
        for (std::size_t i = 0; i < json.size(); ++i) {
            const engine::ReadPathScope scope(context, i);
            typename T::value_type value{};
            Read(json[i], value, context);
            values.push_back(std::move(value));
        }
        out = std::move(values);
    } else {
        ReadRecord(json, out, context);
    }
}

}  // namespace LenientJson
