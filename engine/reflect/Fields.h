#pragma once

#include <concepts>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/reflect/MacroForEach.h"

// Field lists of records.
//
// A record lists its fields in declaration order with a member template:
//
//     struct Currency {
//         CurrencyType Type = CurrencyType::None;
//         float Value = 0.0f;
//         template <class V> void Fields(V& v) { v("Type", Type); v("Value", Value); }
//     };
//
// The visitor is called as `v(const char* name, Field& field)`. Names must be string literals:
// FieldNames hands them out as views. Fields must only pass its members to the visitor and never
// change them, because writers call it through a const_cast on const records; that keeps one
// list per record instead of a const and a mutable copy that could drift apart. A derived
// record calls its base's Fields first.
//
// Types that cannot carry a member (math types, types of other libraries) describe their fields
// by specialising ExternalFields instead.

namespace engine {

// Specialise as: template <> struct ExternalFields<X> { template <class V> static void Visit(X&, V&); };
// or, when the JSON keys are the member names, with HOPLIN_EXTERNAL_FIELDS inside namespace engine.
template <class T>
struct ExternalFields;

namespace detail {
struct FieldProbe {
    template <class F>
    void operator()(const char* /*name*/, F& /*field*/) {}
};
}  // namespace detail

template <class T>
concept HasMemberFields = requires(T& record, detail::FieldProbe& probe) {
    record.Fields(probe);
};

template <class T>
concept HasExternalFields = requires(T& record, detail::FieldProbe& probe) {
    ExternalFields<T>::Visit(record, probe);
};

template <class T>
concept HasFields = HasMemberFields<T> || HasExternalFields<T>;

template <HasFields T, class V>
void ForEachField(T& record, V&& visitor) {
    if constexpr (HasMemberFields<T>) {
        record.Fields(visitor);
    } else {
        ExternalFields<T>::Visit(record, visitor);
    }
}

// The visitor receives each field as a const reference.
template <HasFields T, class V>
void ForEachField(const T& record, V&& visitor) {
    auto readOnly = [&visitor](const char* name, auto& field) { visitor(name, std::as_const(field)); };
    ForEachField(const_cast<T&>(record), readOnly);
}

// Calls `action(field)` for the field called `name`; false when the record has no such field.
template <class T, class F>
requires HasFields<std::remove_const_t<T>>
bool VisitField(T& record, std::string_view name, F&& action) {
    bool found = false;
    ForEachField(record, [&](const char* fieldName, auto& field) {
        if (!found && name == fieldName) {
            found = true;
            action(field);
        }
    });
    return found;
}

template <HasFields T>
std::vector<std::string_view> FieldNames(const T& record) {
    std::vector<std::string_view> names;
    ForEachField(record, [&names](const char* name, const auto& /*field*/) { names.emplace_back(name); });
    return names;
}

template <HasFields T>
requires std::default_initializable<T> std::vector<std::string_view> FieldNames() {
    return FieldNames(T{});
}

template <HasFields T>
bool HasField(const T& record, std::string_view name) {
    return VisitField(record, name, [](const auto& /*field*/) {});
}

template <HasFields T>
requires std::default_initializable<T>
bool HasField(std::string_view name) {
    return HasField(T{}, name);
}

}  // namespace engine

#define HOPLIN_EXTERNAL_FIELD(member) visitor(#member, record.member);

// HOPLIN_EXTERNAL_FIELDS(Vector2, x, y) lists members x and y of Vector2 under their own names.
#define HOPLIN_EXTERNAL_FIELDS(Type, ...)                       \
    template <>                                                 \
    struct ExternalFields<Type> {                               \
        template <class V>                                      \
        static void Visit(Type& record, V& visitor) {           \
            HOPLIN_FOR_EACH(HOPLIN_EXTERNAL_FIELD, __VA_ARGS__) \
        }                                                       \
    };
