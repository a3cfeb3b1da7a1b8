#pragma once

#include "engine/core/ObjectReference.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/MathFields.h"

// One point of a patrol, shared by spawned objects and the enemies' movement driver.
// Checkpoint marks the points reached in the current round.
struct WaypointData {
    engine::TransformRef WaypointTransform;
    engine::Vector2 WaypointVector2;
    engine::Vector2 WaypointBuffer;
    float WaitAtWaypointTime = 0.0f;
    bool Checkpoint = false;

    // The transform is scene data; settings files give points as vectors.
    template <class V>
    void Fields(V& v) {
        v("WaypointVector2", WaypointVector2);
        v("WaypointBuffer", WaypointBuffer);
        v("WaitAtWaypointTime", WaitAtWaypointTime);
        v("Checkpoint", Checkpoint);
    }
};
