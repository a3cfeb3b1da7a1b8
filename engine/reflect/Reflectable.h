#pragma once

#include <optional>
#include <string_view>

#include "engine/reflect/FieldAccess.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/RecordCodec.h"

namespace engine {

// Lets code that holds an object through a base class (a Component) reach the field list that
// its concrete class declares as a template. A class without fields need not do anything: it
// reads and writes as an empty object.
class Reflectable {
public:
    virtual ~Reflectable() = default;

    virtual Json WriteFieldsJson() const { return Json::object(); }
    virtual void ReadFieldsJson(const Json& /*json*/, ReadContext& /*context*/) {}
    virtual bool SetFieldJson(std::string_view /*name*/, const Json& /*value*/, ReadContext& /*context*/) {
        return false;
    }
    virtual std::optional<Json> GetFieldJson(std::string_view /*name*/) const { return std::nullopt; }

protected:
    Reflectable() = default;
    Reflectable(const Reflectable&) = default;
    Reflectable& operator=(const Reflectable&) = default;
};

// A class may declare `void OnFieldsEdited()`, called after its fields were read or one of them
// was set by name: a class that keeps something it found from its fields learns of the change.
template <class T>
void NoteFieldsEdited(T& record) {
    if constexpr (requires { record.OnFieldsEdited(); })
        record.OnFieldsEdited();
}

}  // namespace engine

// Place in the public section of a class that derives from Reflectable and declares Fields;
// it routes the virtual functions to that class's own field list.
#define HOPLIN_REFLECT_VIRTUAL()                                                                          \
    ::engine::Json WriteFieldsJson() const override {                                                     \
        return ::engine::WriteRecordJson(*this);                                                          \
    }                                                                                                     \
    void ReadFieldsJson(const ::engine::Json& json, ::engine::ReadContext& context) override {            \
        ::engine::ReadRecordJson(json, *this, context);                                                   \
        ::engine::NoteFieldsEdited(*this);                                                                \
    }                                                                                                     \
    bool SetFieldJson(std::string_view name, const ::engine::Json& value, ::engine::ReadContext& context) \
        override {                                                                                        \
        const bool set = ::engine::SetFieldFromJson(*this, name, value, &context);                        \
        ::engine::NoteFieldsEdited(*this);                                                                \
        return set;                                                                                       \
    }                                                                                                     \
    std::optional<::engine::Json> GetFieldJson(std::string_view name) const override {                    \
        return ::engine::GetFieldJson(*this, name);                                                       \
    }
