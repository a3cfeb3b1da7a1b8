#pragma once

#include "engine/core/Component.h"
#include "world/WorldTypes.h"

// The bases of every pooled view. The pool calls Setup on an entity or object copy each time it
// hands the copy out, while the copy is still inactive and under its pool's container; Setup
// resets the copy's per-use state. Default copies get no Setup from the pool: their taker
// activates them and calls it. ReturnToPool is the copy's own release: it lets go of what it
// holds and ends by giving itself back with the pool's return operation of its kind. The pool
// never calls ReturnToPool; its return-everything operations give copies back directly.

class PooledDefault : public engine::Component {
public:
    virtual void Setup(WorldTypes::DefaultType kind) = 0;
    virtual void ReturnToPool() = 0;
};

class PooledEntity : public engine::Component {
public:
    virtual void Setup(WorldTypes::EntityType kind) = 0;
    virtual void ReturnToPool() = 0;
};

class PooledObject : public engine::Component {
public:
    virtual void Setup(WorldTypes::ObjectType kind) = 0;
    virtual void ReturnToPool() = 0;
};
