#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/Macros.h"
#include "engine/core/Object.h"
#include "engine/reflect/Json.h"

namespace engine {

class Component;

// The constant argument a scene event or an animation event passes to the method it calls.
using MethodArgument = std::variant<std::monostate, bool, int, float, std::string>;

// Content writes a constant argument as a JSON boolean, integer, number or string; anything
// else (null included) is no argument.
MethodArgument MethodArgumentFromJson(const Json& json);
Json MethodArgumentToJson(const MethodArgument& argument);

// Methods that scenes, animation events, behaviour graphs and delayed invokes call by name.
// Each component type registers its callable methods once; names are resolved when content is
// loaded, so a call is a table lookup at most.
class MethodTable {
public:
    using Method = std::function<void(Component&, const MethodArgument&)>;

    static void Add(std::string_view typeName, std::string_view methodName, Method method);
    // Looks in the type, then in its registered bases. Null when absent.
    static const Method* Find(std::string_view typeName, std::string_view methodName);
    // Finds and calls; logs and returns false when the method is not registered.
    static bool Call(Component& target, std::string_view methodName, const MethodArgument& argument = {});
};

// A method resolved against one target, ready to be called many times.
struct BoundMethod {
    Ref<Component> target;
    const MethodTable::Method* method = nullptr;
    MethodArgument argument;

    static BoundMethod Resolve(Component* target, std::string_view methodName, MethodArgument argument = {});
    bool IsValid() const { return method != nullptr; }
    // A destroyed or missing target does nothing.
    void Invoke() const;
};

namespace method_detail {
// One stored argument as the parameter type T. A plain template of both types, so that each
// branch is compiled only for the pair it fits (Clang 14 checks branches of a generic lambda
// nested in a template too early).
template <class T, class V>
T ConvertValue(const V& value) {
    if constexpr (std::is_same_v<V, T>) {
        return value;
    } else if constexpr (std::is_same_v<T, std::string_view>) {
        if constexpr (std::is_same_v<V, std::string>) {
            // Views the argument the event keeps, which outlives the call.
            return std::string_view(value);
        } else {
            return T{};
        }
    } else if constexpr (std::is_arithmetic_v<V> && std::is_arithmetic_v<T>) {
        return static_cast<T>(value);
    } else {
        return T{};
    }
}

template <class P>
std::remove_cvref_t<P> Convert(const MethodArgument& argument) {
    using T = std::remove_cvref_t<P>;
    return std::visit([](const auto& value) -> T { return ConvertValue<T>(value); }, argument);
}
}  // namespace method_detail

// Registration helper: `MethodsOf<RoomView>(m).Add("Unlock", &RoomView::Unlock);`
template <class T>
class MethodsOf {
public:
    template <class R>
    MethodsOf& Add(std::string_view name, R (T::*method)()) {
        MethodTable::Add(T::kTypeName, name,
                         [method](Component& c, const MethodArgument&) { (static_cast<T&>(c).*method)(); });
        return *this;
    }
    template <class R, class P>
    MethodsOf& Add(std::string_view name, R (T::*method)(P)) {
        MethodTable::Add(T::kTypeName, name, [method](Component& c, const MethodArgument& argument) {
            (static_cast<T&>(c).*method)(method_detail::Convert<P>(argument));
        });
        return *this;
    }
};

}  // namespace engine

// In a component's .cpp: HOPLIN_METHODS(RoomView) { m.Add("Unlock", &RoomView::Unlock); }
#define HOPLIN_METHODS(Type)                                                        \
    static void HOPLIN_CONCAT(hoplinMethods_, Type)(::engine::MethodsOf<Type> & m); \
    static const bool HOPLIN_CONCAT(hoplinMethodsRegistered_, Type) = [] {          \
        ::engine::MethodsOf<Type> m;                                                \
        HOPLIN_CONCAT(hoplinMethods_, Type)(m);                                     \
        return true;                                                                \
    }();                                                                            \
    static void HOPLIN_CONCAT(hoplinMethods_, Type)(::engine::MethodsOf<Type> & m)
