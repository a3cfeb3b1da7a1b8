#pragma once

#include "engine/core/ComponentRegistry.h"
#include "foundation/pools/PooledBases.h"

// The starting point for a new pooled view: every callback is there and does nothing.
class ItemView : public PooledObject {
    HOPLIN_COMPONENT(ItemView)
public:
    template <class V>
    void Fields(V& /*v*/) {}

    void Awake() override {}
    void Start() override {}
    void Update() override {}
    void ExampleMethod() {}
    void Setup(WorldTypes::ObjectType /*kind*/) override {}
    void ReturnToPool() override {}
};
