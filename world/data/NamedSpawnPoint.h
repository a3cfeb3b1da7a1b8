#pragma once

#include "engine/core/ObjectReference.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/MathFields.h"

// A named spawn point: where things appear around a transform, and how the spawner keeps them
// apart. Shared by the rooms' area spawn points and the spawner's own entity spawn points,
// which differ only in the enumeration that names them.
template <class PointType>
struct NamedSpawnPoint {
    PointType _spawnPointType{};
    engine::TransformRef _spawnPointTransform;
    // Minimum and maximum radius of the spawn circle, in world units.
    engine::Vector2 SpawnpointRadiusRange{0.0f, 1.0f};
    bool _allowOverlap = true;
    // Physics layer mask of what a new copy must not overlap.
    int _avoidingLayer = 0;
    float _avoidingRadius = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("_spawnPointType", _spawnPointType);
        v("_spawnPointTransform", _spawnPointTransform);
        v("SpawnpointRadiusRange", SpawnpointRadiusRange);
        v("_allowOverlap", _allowOverlap);
        v("_avoidingLayer", _avoidingLayer);
        v("_avoidingRadius", _avoidingRadius);
    }

    engine::Transform* SpawnPointTransform() const { return _spawnPointTransform.Get(); }
    bool AllowOverlap() const { return _allowOverlap; }
    int AvoidingLayer() const { return _avoidingLayer; }
    float AvoidingRadius() const { return _avoidingRadius; }
};
