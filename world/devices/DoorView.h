#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "foundation/pools/PooledBases.h"

// A pooled door: scenery that the pool hands out and takes back as it is, so it needs no per-use
// state of its own.
class DoorView : public PooledObject {
    HOPLIN_COMPONENT(DoorView)
public:
    void Awake() override;
    void Setup(WorldTypes::ObjectType) override {}
    void ReturnToPool() override {}

    engine::Transform* DoorTransform() const { return _doorTransform.Get(); }

private:
    engine::TransformRef _doorTransform;
};
