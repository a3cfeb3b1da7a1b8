/*
 * Looks up each listed type name in turn and destroys the whole object that carries it, not only
 * the component; names with no match are not counted.
 */
#include "foundation/loading/LeftoverControllers.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "foundation/loading/ComponentByName.h"

namespace LeftoverControllers {

int DestroyAll() {
    int destroyed = 0;
    for (const std::string_view typeName : kTypeNames) {
        if (engine::Component* controller = FindComponentByTypeName(typeName)) {
            engine::World::Get().Destroy(&controller->gameObject());
            ++destroyed;
        }
    }
    return destroyed;
}

}  // namespace LeftoverControllers
