#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// The pure curves behind punch, shake, jump and path tweens. Each takes the tween's progress
// and returns an offset or a point; the tween adds it to its start value.

// Punch and shake swing `vibrato` times a second (at least twice in all).
int SwingCount(int vibrato, float duration);

// Factor of the punch strength at progress t: out to +1, back past the start (by `elasticity`),
// and so on with shrinking swings, ending at 0.
float PunchFactor(float t, int swings, float elasticity);

struct ShakeSettings {
    TweenValue strength;
    int swings = 2;
    float randomness = 90.0f;  // degrees by which each swing may turn away from the opposite of the last
    bool fadeOut = true;
    std::uint32_t seed = 0;  // drawn from engine Random when the tween is made
};
// Offset at progress t; 0 at both ends. The first two components shake in their plane (each
// swing roughly opposite the last), the others back and forth.
TweenValue ShakeOffset(float t, const ShakeSettings& shake);

// Height factor of `jumps` equal parabolic hops at progress t (0 at each landing, 1 at each top).
float JumpHeight(float t, int jumps);

// Cubic Bezier segments from a start point, each given by three points in the order:
// end point, control point next to the segment's start, control point next to its end.
// Evaluate walks the path at constant speed (by a table of sampled lengths).
class CubicBezierPath {
public:
    // Reuses the storage of an earlier path. Leftover points (not a multiple of three) are ignored.
    void Build(Vector3 start, std::span<const Vector3> points);
    void Offset(Vector3 delta);
    Vector3 Evaluate(float progress) const;
    int SegmentCount() const { return static_cast<int>(points_.size() / 3); }
    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    void Clear();

private:
    static constexpr int kSamplesPerSegment = 16;
    Vector3 PointOnSegment(int segment, float u) const;
    void MeasureLengths();

    Vector3 start_;
    std::vector<Vector3> points_;
    std::vector<float> lengths_;  // cumulative length at each sample, starting with 0
};

}  // namespace engine
