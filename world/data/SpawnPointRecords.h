/*
 * Plain records that describe where the spawner may place things: named points tied to a
 * transform, and areas given by an origin and a size. Each carries its own overlap settings, and
 * its Fields method hands the members to a visitor together with their names. The records hold
 * values only; choosing a position and testing for overlaps is left to the code that reads them.
 */
#pragma once

#include "engine/core/ObjectReference.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/MathFields.h"
#include "world/data/NamedSpawnPoint.h"
#include "world/data/SpawnTypes.h"

// The spawner's own named spawn points and spawn areas (outside the rooms). Distances are world
// units; layer masks are physics layer masks.

struct SpawnPointData : NamedSpawnPoint<SpawnTypes::SpawnPointType> {
    SpawnTypes::SpawnPointType SpawnPointType() const { return _spawnPointType; }
};

// Has the same make-up as NamedSpawnPoint, but its type, transform and radius go by other field
// names, so it lists its fields itself instead of deriving from the template.
struct ObjectSpawnPointData {
    SpawnTypes::ObjectSpawnPointType _objectSpawnPointType =
        SpawnTypes::ObjectSpawnPointType::ObjectSpawnPoint1;
    engine::TransformRef _objectSpawnPointTransform;
    // Smallest radius in x, largest in y.
    engine::Vector2 ObjectSpawnPointRadiusRange{0.0f, 1.0f};
    bool _allowOverlap = true;
    int _avoidingLayer = 0;
    float _avoidingRadius = 0.0f;

    template <class V>
    void Fields(V& v) {
        // The visitor receives these strings, so a string has to stay the same for existing data
        // to match even if its member is renamed.
        v("_objectSpawnPointType", _objectSpawnPointType);
        v("_objectSpawnPointTransform", _objectSpawnPointTransform);
        v("ObjectSpawnPointRadiusRange", ObjectSpawnPointRadiusRange);
        v("_allowOverlap", _allowOverlap);
        v("_avoidingLayer", _avoidingLayer);
        v("_avoidingRadius", _avoidingRadius);
    }

    SpawnTypes::ObjectSpawnPointType ObjectSpawnPointType() const { return _objectSpawnPointType; }
    engine::Transform* ObjectSpawnPointTransform() const { return _objectSpawnPointTransform.Get(); }
    bool AllowOverlap() const { return _allowOverlap; }
    int AvoidingLayer() const { return _avoidingLayer; }
    float AvoidingRadius() const { return _avoidingRadius; }
};

// A circle centred on Origin.
struct SpawnPointAreaCircleData {
    // Origin is a fixed value here, whereas the named points take their place from a transform.
    engine::Vector2 Origin{0.0f, 0.0f};
    float Radius = 1.0f;
    bool AllowOverlap = true;
    int AvoidingLayer = 0;
    float AvoidingRadius = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("Origin", Origin);
        v("Radius", Radius);
        v("AllowOverlap", AllowOverlap);
        v("AvoidingLayer", AvoidingLayer);
        v("AvoidingRadius", AvoidingRadius);
    }
};

// A rectangle centred on Origin.
struct SpawnPointAreaRectangleData {
    engine::Vector2 Origin{0.0f, 0.0f};
    // Full side lengths: with the defaults the rectangle reaches 0.5 to each side of Origin.
    float Width = 1.0f;
    float Height = 1.0f;
    bool AllowOverlap = true;
    int AvoidingLayer = 0;
    float AvoidingRadius = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("Origin", Origin);
        v("Width", Width);
        v("Height", Height);
        v("AllowOverlap", AllowOverlap);
        v("AvoidingLayer", AvoidingLayer);
        v("AvoidingRadius", AvoidingRadius);
    }
};

// The ring between two rectangles centred on Origin.
struct SpawnPointAreaBoundsData {
    engine::Vector2 Origin{0.0f, 0.0f};
    // Both sizes are full side lengths. The defaults, 2 by 2 outside and 1 by 1 inside, leave a
    // band 0.5 wide on each side; the inner sides have to stay below the outer ones for a band to
    // remain.
    float OuterBoundsWidth = 2.0f;
    float OuterBoundsHeight = 2.0f;
    float InnerBoundsWidth = 1.0f;
    float InnerBoundsHeight = 1.0f;
    bool AllowOverlap = true;
    int AvoidingLayer = 0;
    float AvoidingRadius = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("Origin", Origin);
        v("OuterBoundsWidth", OuterBoundsWidth);
        v("OuterBoundsHeight", OuterBoundsHeight);
        v("InnerBoundsWidth", InnerBoundsWidth);
        v("InnerBoundsHeight", InnerBoundsHeight);
        v("AllowOverlap", AllowOverlap);
        v("AvoidingLayer", AvoidingLayer);
        v("AvoidingRadius", AvoidingRadius);
    }
};
