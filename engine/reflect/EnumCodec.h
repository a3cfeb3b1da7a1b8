#pragma once

#include <string>
#include <type_traits>

#include "engine/reflect/EnumNames.h"
#include "engine/reflect/ScalarCodecs.h"

// Enumerations are stored as their numbers, so renaming a value never breaks a saved file and an
// enumeration needs no name table to be saved. A number without a declared name is kept as it is
// (a newer build may have added it). Reading also takes a declared name, for hand-written data.

namespace engine {

template <class E>
requires std::is_enum_v<E>
struct JsonCodec<E> {
    using Number = std::underlying_type_t<E>;

    static Json Write(E value) { return JsonCodec<Number>::Write(static_cast<Number>(value)); }

    static void Read(const Json& json, E& out, ReadContext& context) {
        if (json.is_string()) {
            ReadName(json.get_ref<const std::string&>(), out, context);
            return;
        }
        Number number{};
        if (ReadJsonInteger(json, number, context)) {
            out = static_cast<E>(number);
        }
    }

private:
    static void ReadName(const std::string& name, E& out, ReadContext& context) {
        if (!EnumFromName(name, out)) {
            context.AddError("\"" + name + "\" is not a declared name of this enumeration");
        }
    }
};

}  // namespace engine
