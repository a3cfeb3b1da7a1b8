/*
 * Hands out the query ids, counting up from 0, and the answer table of each concrete component
 * type.
 */
#include "engine/core/ComponentCasts.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

std::uint32_t ComponentQuery::Next() {
    static std::uint32_t next = 0;
    return next++;
}

ComponentCastTable& ComponentCastTable::For(const Component& component) {
    static std::unordered_map<std::type_index, std::unique_ptr<ComponentCastTable>> tables;
    // typeid sees the dynamic type through the reference; tables are never removed, so components
    // may keep the pointer.
    std::unique_ptr<ComponentCastTable>& table = tables[std::type_index(typeid(component))];
    if (!table)
        table = std::make_unique<ComponentCastTable>();
    return *table;
}

}  // namespace engine
