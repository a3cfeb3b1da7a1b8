/*
 * Scans the world's components, inactive ones included, and stops at the first exact name match,
 * so callers must handle null.
 */
#include "foundation/loading/ComponentByName.h"

#include <vector>

#include "engine/core/World.h"

engine::Component* FindComponentByTypeName(std::string_view typeName) {
    std::vector<engine::Component*> components;
    engine::World::Get().FindObjectsOfType(components, true);
    for (engine::Component* component : components) {
        if (component->TypeName() == typeName) {
            return component;
        }
    }
    return nullptr;
}
