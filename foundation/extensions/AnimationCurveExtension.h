#pragma once

#include "engine/math/AnimationCurve.h"

// Curve helpers for the movement drivers.
class AnimationCurveExtension {
public:
    // The inverse of a monotonic curve (time and value exchanged, tangents inverted), to find
    // the curve time that gives a speed on an acceleration curve. When two keys share a value,
    // only the first becomes a key of the inverse.
    static engine::AnimationCurve ReverseCurve(const engine::AnimationCurve& curve);
};
