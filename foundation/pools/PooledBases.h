#pragma once

#include "engine/core/Component.h"
#include "world/data/WorldTypes.h"

// The bases of every pooled view. The pool calls Setup on an entity or object copy each time it
// hands the copy out, while the copy is still inactive and under its pool's container; Setup
// resets the copy's per-use state. Default copies get no Setup from the pool: their taker
// activates them and calls it. ReturnToPool is the copy's own release: it lets go of what it
// holds and ends by giving itself back with the pool's return operation of its kind. The pool
// never calls ReturnToPool; its return-everything operations give copies back directly.
// Giving a copy back ends its life (PoolCopies::PutBack): its tweens, routines and invokes stop,
// so the next taker never inherits them.

template <class Kind>
class Pooled : public engine::Component {
public:
    virtual void Setup(Kind kind) = 0;
    virtual void ReturnToPool() = 0;
};

// Named classes rather than aliases, so that headers can declare them ahead.
class PooledDefault : public Pooled<WorldTypes::DefaultType> {};
class PooledEntity : public Pooled<WorldTypes::EntityType> {};
class PooledObject : public Pooled<WorldTypes::ObjectType> {};
