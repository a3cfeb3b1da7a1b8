#pragma once

#include "engine/core/ComponentRegistry.h"
#include "foundation/pools/PooledBases.h"

// The pooled copy of a world object kind without a view of its own yet (reward pieces, bars,
// labels), so that its pool can be filled and spawned from.
class PlaceholderPooledObject : public PooledObject {
    HOPLIN_COMPONENT(PlaceholderPooledObject)
public:
    template <class V>
    void Fields(V& /*v*/) {}

    void Setup(WorldTypes::ObjectType kind) override { kind_ = kind; }
    void ReturnToPool() override;
    WorldTypes::ObjectType Kind() const { return kind_; }

private:
    WorldTypes::ObjectType kind_ = WorldTypes::ObjectType::Any;
};
