/*
 * Packs a value into four floats, does the arithmetic on all four alike, and unpacks the result as
 * the original type. The traits define the packing for each type, and the concept admits just the
 * types that have such traits.
 */
#pragma once

#include <concepts>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Every tweenable value seen as up to four floats, so one interpolation serves floats, vectors
// and colours.
struct TweenValue {
    // Components a type does not use stay 0 through sums, differences and finite scaling, so they
    // need no special case.
    float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};

    TweenValue operator+(const TweenValue& o) const {
        return {{v[0] + o.v[0], v[1] + o.v[1], v[2] + o.v[2], v[3] + o.v[3]}};
    }
    TweenValue operator-(const TweenValue& o) const {
        return {{v[0] - o.v[0], v[1] - o.v[1], v[2] - o.v[2], v[3] - o.v[3]}};
    }
    TweenValue operator*(float s) const { return {{v[0] * s, v[1] * s, v[2] * s, v[3] * s}}; }
    // t is not clamped, so an ease that overshoots carries through: from 2 to 6 at t = 1.25 gives
    // 7.
    static TweenValue Lerp(const TweenValue& a, const TweenValue& b, float t) { return a + (b - a) * t; }
};

// Left without a definition, so a type with no specialization fails Tweenable at the call.
template <class T>
struct TweenValueTraits;

template <>
struct TweenValueTraits<float> {
    static TweenValue To(float f) { return {{f, 0, 0, 0}}; }
    static float From(const TweenValue& t) { return t.v[0]; }
};
template <>
struct TweenValueTraits<Vector2> {
    static TweenValue To(Vector2 p) { return {{p.x, p.y, 0, 0}}; }
    static Vector2 From(const TweenValue& t) { return {t.v[0], t.v[1]}; }
};
template <>
struct TweenValueTraits<Vector3> {
    static TweenValue To(Vector3 p) { return {{p.x, p.y, p.z, 0}}; }
    static Vector3 From(const TweenValue& t) { return {t.v[0], t.v[1], t.v[2]}; }
};
template <>
struct TweenValueTraits<Color> {
    static TweenValue To(Color c) { return {{c.r, c.g, c.b, c.a}}; }
    static Color From(const TweenValue& t) { return {t.v[0], t.v[1], t.v[2], t.v[3]}; }
};

// float, Vector2, Vector3 and Color.
template <class T>
concept Tweenable = requires(T value, TweenValue packed) {
    { TweenValueTraits<T>::To(value) } -> std::same_as<TweenValue>;
    { TweenValueTraits<T>::From(packed) } -> std::same_as<T>;
};

template <Tweenable T>
TweenValue PackTweenValue(T value) {
    return TweenValueTraits<T>::To(value);
}
// T appears only in the return type, so callers must name it.
template <Tweenable T>
T UnpackTweenValue(const TweenValue& value) {
    return TweenValueTraits<T>::From(value);
}

}  // namespace engine
