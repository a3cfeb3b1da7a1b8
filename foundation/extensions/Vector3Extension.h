/*
 * Supplies compile-time 3D constants and helpers that return a changed copy of a vector passed by
 * value. The names of the copying helpers list the components that are replaced; the rest carry
 * over.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// 3D vector constants and copies with components replaced.
class Vector3Extension {
public:
    // Depth runs along z, with back negative and forward positive.
    static constexpr engine::Vector3 back{0.0f, 0.0f, -1.0f};
    static constexpr engine::Vector3 down{0.0f, -1.0f, 0.0f};
    static constexpr engine::Vector3 forward{0.0f, 0.0f, 1.0f};
    static constexpr engine::Vector3 left{-1.0f, 0.0f, 0.0f};
    static constexpr engine::Vector3 one{1.0f, 1.0f, 1.0f};
    static constexpr engine::Vector3 right{1.0f, 0.0f, 0.0f};
    static constexpr engine::Vector3 up{0.0f, 1.0f, 0.0f};
    static constexpr engine::Vector3 zero{0.0f, 0.0f, 0.0f};

    // Drops z, so a trip to 2D and back through Vector2Extension::ToVector3 returns with z = 0.
    static constexpr engine::Vector2 ToVector2(engine::Vector3 v) { return {v.x, v.y}; }
    static constexpr engine::Vector3 NewX(engine::Vector3 v, float x) { return {x, v.y, v.z}; }
    static constexpr engine::Vector3 NewY(engine::Vector3 v, float y) { return {v.x, y, v.z}; }
    static constexpr engine::Vector3 NewZ(engine::Vector3 v, float z) { return {v.x, v.y, z}; }
    static constexpr engine::Vector3 NewXY(engine::Vector3 v, float x, float y) { return {x, y, v.z}; }
    // Keeps the height: (1, 2, 3) with x = 7 and z = 9 gives (7, 2, 9).
    static constexpr engine::Vector3 NewXZ(engine::Vector3 v, float x, float z) { return {x, v.y, z}; }
    static constexpr engine::Vector3 NewYZ(engine::Vector3 v, float y, float z) { return {v.x, y, z}; }
};
