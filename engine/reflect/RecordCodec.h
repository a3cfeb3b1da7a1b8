#pragma once

#include <iterator>

#include "engine/reflect/Fields.h"
#include "engine/reflect/JsonCodec.h"

// Records (anything with a field list) are JSON objects whose members are the fields in
// declaration order. Reading sets only the fields whose keys are present, so absent keys keep the
// values the record was constructed with, and keys the record does not declare are ignored:
// files written by older and newer builds both load.

namespace engine {

namespace detail {

// Finds members by name. Files are usually written in declaration order, so the member after
// the previous match is tried first, which makes reading a record linear instead of quadratic.
class JsonMemberCursor {
public:
    explicit JsonMemberCursor(const Json& object) : object_(object), next_(object.begin()) {}

    const Json* Find(const char* name) {
        if (next_ == object_.end() || next_.key() != name) {
            next_ = object_.find(name);
            if (next_ == object_.end()) {
                return nullptr;
            }
        }
        const Json* found = &*next_;
        ++next_;
        return found;
    }

private:
    const Json& object_;
    Json::const_iterator next_;
};

}  // namespace detail

template <HasFields T>
Json WriteRecordJson(const T& record) {
    Json object = Json::object();
    ForEachField(record,
                 [&object](const char* name, const auto& field) { object[name] = WriteJsonValue(field); });
    return object;
}

template <HasFields T>
void ReadRecordJson(const Json& json, T& record, ReadContext& context) {
    if (!json.is_object()) {
        ReportWrongJsonType(json, "an object", context);
        return;
    }
    detail::JsonMemberCursor members(json);
    ForEachField(record, [&](const char* name, auto& field) {
        if (const Json* value = members.Find(name)) {
            const ReadPathScope scope(context, name);
            ReadJsonValue(*value, field, context);
        }
    });
}

template <HasFields T>
struct JsonCodec<T> {
    static Json Write(const T& record) { return WriteRecordJson(record); }
    static void Read(const Json& json, T& record, ReadContext& context) {
        ReadRecordJson(json, record, context);
    }
};

}  // namespace engine
