/*
 * Keeps one process-wide map from a component type's name to its factory and base name, which
 * registration fills and the look-ups read.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>

#include "engine/core/Component.h"
#include "engine/util/Log.h"

namespace engine {
namespace {
struct Entry {
    ComponentRegistry::Factory factory;
    std::string base;
};

// Built on first call, so registrations from other source files' static initialisers find it ready
// whatever their order.
std::map<std::string, Entry, std::less<>>& Entries() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}
}  // namespace

bool ComponentRegistry::Register(std::string_view typeName, Factory factory, std::string_view baseTypeName) {
    // try_emplace leaves an existing entry alone: the first registration of a name wins and a
    // repeat returns false.
    auto [it, inserted] =
        Entries().try_emplace(std::string(typeName), Entry{std::move(factory), std::string(baseTypeName)});
    (void)it;
    return inserted;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
    auto it = Entries().find(typeName);
    if (it == Entries().end())
        return nullptr;
    return it->second.factory();
}

bool ComponentRegistry::Has(std::string_view typeName) {
    return Entries().find(typeName) != Entries().end();
}

std::string_view ComponentRegistry::BaseOf(std::string_view typeName) {
    auto it = Entries().find(typeName);
    // The view points into the map entry, which is never erased.
    return it == Entries().end() ? std::string_view{} : std::string_view(it->second.base);
}

}  // namespace engine
