#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/reflect/MacroForEach.h"

// Name tables for enumerations.
//
// Game enumerations stay plain `enum class X : int` with explicit stored numbers; the table only
// adds names, so saved numbers never depend on it. Declare the table right after the enum:
//
//     enum class RoomType : int { None = -1, Room0 = 0, Room1 = 1 };
//     HOPLIN_ENUM(RoomType, None, Room0, Room1)            // at namespace scope
//
//     class RoomController {
//     public:
//         enum class RoomType : int { None = -1, Room0 = 0 };
//         HOPLIN_NESTED_ENUM(RoomType, None, Room0)        // inside the class body
//     };
//
// Both forms define a function `HoplinEnumTable(X)` that is found by argument-dependent lookup:
// a class cannot specialise a template inside its own body, but it can define a hidden friend.
// Names are listed once and take their numbers from the enum itself, so the two cannot drift.

namespace engine {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

template <class E>
concept HasEnumNames = std::is_enum_v<E> && requires {
    HoplinEnumTable(E{});
};

namespace detail {
template <class E>
inline constexpr auto kEnumTable = HoplinEnumTable(E{});
}  // namespace detail

// All declared entries in declaration order; empty for an enumeration without a table.
template <class E>
requires std::is_enum_v<E>
constexpr std::span<const EnumEntry<E>> EnumEntries() {
    if constexpr (HasEnumNames<E>) {
        return detail::kEnumTable<E>;
    } else {
        return {};
    }
}

template <class E>
requires std::is_enum_v<E>
constexpr std::int64_t EnumNumber(E value) {
    return static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value));
}

// The declared name of a value; empty when the value has no name (or the enum no table).
template <class E>
requires std::is_enum_v<E>
constexpr std::string_view EnumName(E value) {
    for (const EnumEntry<E>& entry : EnumEntries<E>()) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return {};
}

// Exact, case-sensitive match; `out` is left alone when the name is not declared.
template <class E>
requires std::is_enum_v<E>
constexpr bool EnumFromName(std::string_view name, E& out) {
    for (const EnumEntry<E>& entry : EnumEntries<E>()) {
        if (entry.name == name) {
            out = entry.value;
            return true;
        }
    }
    return false;
}

template <class E>
requires std::is_enum_v<E>
constexpr bool EnumIsDeclared(std::int64_t number) {
    for (const EnumEntry<E>& entry : EnumEntries<E>()) {
        if (EnumNumber(entry.value) == number) {
            return true;
        }
    }
    return false;
}

}  // namespace engine

#define HOPLIN_ENUM_ENTRY(name) ::engine::EnumEntry<HoplinEnumType>{HoplinEnumType::name, #name},

// Through std::to_array rather than std::array's deduction guide, whose check over every
// element is a fold expression that Clang refuses past 256 elements.
#define HOPLIN_ENUM_TABLE_FUNCTION(Type, ...)                      \
    constexpr auto HoplinEnumTable(Type) {                         \
        using HoplinEnumType = Type;                               \
        return std::to_array<::engine::EnumEntry<HoplinEnumType>>( \
            {HOPLIN_FOR_EACH(HOPLIN_ENUM_ENTRY, __VA_ARGS__)});    \
    }

// Namespace-scope enumerations.
#define HOPLIN_ENUM(Type, ...) HOPLIN_ENUM_TABLE_FUNCTION(Type, __VA_ARGS__)

// Enumerations declared inside a class; place it in the class body after the enum.
#define HOPLIN_NESTED_ENUM(Type, ...) friend HOPLIN_ENUM_TABLE_FUNCTION(Type, __VA_ARGS__)
