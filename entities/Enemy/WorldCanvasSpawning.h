#pragma once

#include "devtools/logging/RequireInstance.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "world/WorldController.h"
#include "world/spawning/SpawnController.h"

// The world-space canvas the enemies' bars, markers and labels live under; null without one.
inline engine::Transform* WorldCanvasTransform() {
    const WorldController* world =
        RequireInstance<WorldController>("the world canvas of bars, markers and labels");
    engine::ui::RectTransform* canvas = world ? world->WorldCanvasRectTransform() : nullptr;
    return canvas ? &canvas->transform() : nullptr;
}

// A pooled widget of the kind under the world canvas at a world position; null when the
// spawner, the pool or the widget's component is missing.
template <class T>
T* SpawnOnWorldCanvas(WorldTypes::ObjectType kind, engine::Vector2 position) {
    SpawnController* spawner = RequireInstance<SpawnController>("a widget on the world canvas");
    return spawner ? spawner->SpawnObject<T>(kind, WorldCanvasTransform(), position,
                                             SpawnTypes::SpawnPositionType::WorldPosition)
                   : nullptr;
}
