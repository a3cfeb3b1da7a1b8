#pragma once

#include "engine/core/ObjectReference.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/MathFields.h"
#include "world/RoomSpawnPointTypes.h"

// One of a room's named spawn points (RoomView::AreaSpawnPointData): where packs and reward
// parts appear, and how the spawner keeps them apart.
struct AreaSpawnPointData {
    using RoomSpawnPointType = RoomSpawnPointTypes::RoomSpawnPointType;

    RoomSpawnPointType _spawnPointType = RoomSpawnPointType::SpawnPoint1;
    engine::TransformRef _spawnPointTransform;
    // Minimum and maximum radius of the spawn circle, in world units.
    engine::Vector2 SpawnpointRadiusRange{0.0f, 1.0f};
    bool _allowOverlap = true;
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

    RoomSpawnPointType AreaSpawnPointType() const { return _spawnPointType; }
    engine::Transform* SpawnPointTransform() const { return _spawnPointTransform.Get(); }
    bool AllowOverlap() const { return _allowOverlap; }
    int AvoidingLayer() const { return _avoidingLayer; }
    float AvoidingRadius() const { return _avoidingRadius; }
};
