/*
 * Supplies compile-time 2D constants and small helpers that take a vector by value and return a
 * changed copy, so the caller's vector stays as it was.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// 2D vector constants and copies with one component replaced.
class Vector2Extension {
public:
    // The y axis points up, so down is negative y.
    static constexpr engine::Vector2 down{0.0f, -1.0f};
    static constexpr engine::Vector2 left{-1.0f, 0.0f};
    static constexpr engine::Vector2 one{1.0f, 1.0f};
    static constexpr engine::Vector2 right{1.0f, 0.0f};
    static constexpr engine::Vector2 up{0.0f, 1.0f};
    static constexpr engine::Vector2 zero{0.0f, 0.0f};
    static constexpr engine::Vector2 half{0.5f, 0.5f};

    static constexpr engine::Vector3 ToVector3(engine::Vector2 v) { return {v.x, v.y, 0.0f}; }
    // NewX of (3, 4) with 9 gives (9, 4).
    static constexpr engine::Vector2 NewX(engine::Vector2 v, float x) { return {x, v.y}; }
    static constexpr engine::Vector2 NewY(engine::Vector2 v, float y) { return {v.x, y}; }
};
