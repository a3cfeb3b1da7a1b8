#pragma once

#include "engine/core/ComponentRegistry.h"
#include "foundation/pools/PooledBases.h"

// A pooled copy with no behaviour of its own, for tests that fill and spawn from a pool.
class TestPooledObject : public PooledObject {
    HOPLIN_COMPONENT(TestPooledObject)
public:
    template <class V>
    void Fields(V& /*v*/) {}

    void Setup(WorldTypes::ObjectType kind) override { kind_ = kind; }
    void ReturnToPool() override;
    WorldTypes::ObjectType Kind() const { return kind_; }

private:
    WorldTypes::ObjectType kind_ = WorldTypes::ObjectType::Any;
};
