/*
 * Keeps a process-wide table from type name to method name to callable, and calls component
 * methods through it. Call looks the name up each time, while BoundMethod::Resolve does so once
 * and keeps the pointer for later Invoke calls. Constant arguments travel as a variant, converted
 * from and to JSON here.
 */
#include "engine/core/MethodTable.h"

#include <map>

#include "engine/core/CallbackGuard.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/util/Log.h"

namespace engine {
namespace {
using TypeMethods = std::map<std::string, MethodTable::Method, std::less<>>;

std::map<std::string, TypeMethods, std::less<>>& Tables() {
    // Built on first use, because HOPLIN_METHODS registers from static initializers, whose order
    // across source files is not fixed.
    static std::map<std::string, TypeMethods, std::less<>> tables;
    return tables;
}
}  // namespace

void MethodTable::Add(std::string_view typeName, std::string_view methodName, Method method) {
    // A second registration under the same names replaces the callable in place; map entries do
    // not move, so pointers handed out by Find stay valid.
    Tables()[std::string(typeName)][std::string(methodName)] = std::move(method);
}

const MethodTable::Method* MethodTable::Find(std::string_view typeName, std::string_view methodName) {
    // Walks from the type itself towards its bases, so a derived type's method hides a base method
    // of the same name. A type without a table is skipped, not an end to the search.
    for (std::string_view type = typeName; !type.empty(); type = ComponentRegistry::BaseOf(type)) {
        auto table = Tables().find(type);
        if (table == Tables().end())
            continue;
        auto it = table->second.find(methodName);
        if (it != table->second.end())
            return &it->second;
    }
    return nullptr;
}

bool MethodTable::Call(Component& target, std::string_view methodName, const MethodArgument& argument) {
    const Method* method = Find(target.TypeName(), methodName);
    if (!method) {
        Log::Error("No method '" + std::string(methodName) + "' on " + std::string(target.TypeName()));
        return false;
    }
    (*method)(target, argument);
    return true;
}

MethodArgument MethodArgumentFromJson(const Json& json) {
    if (json.is_boolean())
        return json.get<bool>();
    // Must come before the general number test, which integers also pass: 3 becomes an int, 3.5 a
    // float.
    if (json.is_number_integer())
        return json.get<int>();
    if (json.is_number())
        return json.get<float>();
    if (json.is_string())
        return json.get<std::string>();
    return std::monostate{};
}

Json MethodArgumentToJson(const MethodArgument& argument) {
    return std::visit(
        [](const auto& value) -> Json {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::monostate>) {
                return nullptr;
            } else {
                return value;
            }
        },
        argument);
}

BoundMethod BoundMethod::Resolve(Component* target, std::string_view methodName, MethodArgument argument) {
    BoundMethod bound;
    bound.target = target;
    bound.argument = std::move(argument);
    if (target)
        bound.method = MethodTable::Find(target->TypeName(), methodName);
    // A null target gives an unbound result without logging; only a missing name on a real target
    // is reported.
    if (target && !bound.method) {
        Log::Error("No method '" + std::string(methodName) + "' on " + std::string(target->TypeName()));
    }
    return bound;
}

void BoundMethod::Invoke() const {
    Component* c = target.Get();
    if (c && method)
        GuardCallback(*c, "Method call", [&] { (*method)(*c, argument); });
}

}  // namespace engine
