#pragma once

#include <cstddef>
#include <string_view>

#include "engine/reflect/Fields.h"
#include "engine/reflect/JsonCodec.h"

// Records (anything with a field list) are JSON objects whose members are the fields in
// declaration order. Reading sets only the fields whose keys are present, so absent keys keep the
// values the record was constructed with, and keys the record does not declare are ignored:
// files written by older and newer builds both load.

namespace engine {

namespace detail {

// Finds members by name. Files are usually written in declaration order, so the member after
// the previous match is tried first, which makes reading a record linear instead of quadratic; a
// field the file leaves out keeps that place for the next one. Names are compared by length
// first: the library's own look-up measures the name anew for every member it compares.
class JsonMemberCursor {
public:
    explicit JsonMemberCursor(const Json& object)
        : members_(object.get_ref<const Json::object_t&>().data()),
          count_(object.get_ref<const Json::object_t&>().size()) {}

    const Json* Find(const char* name) {
        const std::string_view key(name);
        if (next_ < count_ && members_[next_].first == key)
            return &members_[next_++].second;
        for (std::size_t i = 0; i < count_; ++i) {
            if (members_[i].first == key) {
                next_ = i + 1;
                return &members_[i].second;
            }
        }
        return nullptr;
    }

private:
    const Json::object_t::value_type* members_;
    std::size_t count_;
    std::size_t next_ = 0;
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
