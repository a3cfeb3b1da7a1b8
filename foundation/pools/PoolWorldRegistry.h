#pragma once

#include "world/data/WorldTypes.h"

namespace engine {
class GameObject;
}

// How the pools tell the world which entities and objects are out: the world controller's
// registry of active things, whose counts the spawner's caps read. Registering moves the copy
// under the world's container. The world controller installs itself here when it wakes; while
// nothing is installed, the pools move taken copies to the scene root themselves so that the
// next take still finds an idle one.
class PoolWorldRegistry {
public:
    virtual ~PoolWorldRegistry() = default;
    virtual void AddEntityToWorld(WorldTypes::EntityType type, engine::GameObject& entity) = 0;
    virtual void RemoveEntityFromWorld(WorldTypes::EntityType type, engine::GameObject& entity) = 0;
    virtual void AddObjectToWorld(WorldTypes::ObjectType type, engine::GameObject& object) = 0;
    virtual void RemoveObjectFromWorld(WorldTypes::ObjectType type, engine::GameObject& object) = 0;

    // Null uninstalls. The registry must outlive its installation.
    static void Install(PoolWorldRegistry* registry);
    static PoolWorldRegistry* Installed();
};
