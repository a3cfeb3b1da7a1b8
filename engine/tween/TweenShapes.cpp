/*
 * Computes the offsets and points of punch, shake, jump and path tweens from a progress clamped to
 * 0..1. Punch and shake find the two swing points around the progress and blend them, keeping
 * nothing between calls. A path does keep state: Build and Offset refresh the length table that
 * Evaluate uses to turn distance into a curve parameter.
 */
#include "engine/tween/TweenShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// The slope is 0 at both ends, so neighbouring swings join without a kink; f = 0.25 gives 0.15625.
float Smooth(float f) {
    return f * f * (3.0f - 2.0f * f);
}

// A well-mixed hash, so each swing of a shake draws its own deviation without stored state.
std::uint32_t Mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
// The 24 bits left by the shift fit a float exactly, so the result cannot round up to 1. The salt
// separates values drawn for one index.
float Unit(std::uint32_t seed, std::uint32_t index, std::uint32_t salt) {
    return static_cast<float>(Mix(seed ^ Mix(index * 2654435761U + salt)) >> 8) / 16777216.0f;  // [0, 1)
}

// Position of swing point k (0 and `swings` are the rest position).
float PunchPoint(int k, int swings, float elasticity) {
    // With 4 swings and elasticity 0.5, points 0 to 4 are 0, 1, -1/3, 1/3 and 0.
    if (k <= 0 || k >= swings)
        return 0.0f;
    const float amplitude = static_cast<float>(swings - k) / static_cast<float>(swings - 1);
    return (k % 2 == 1) ? amplitude : -amplitude * elasticity;
}

TweenValue ShakePoint(int k, const ShakeSettings& s) {
    if (k <= 0 || k >= s.swings)
        return {};
    const float decay =
        s.fadeOut ? static_cast<float>(s.swings - k) / static_cast<float>(s.swings - 1) : 1.0f;
    const float base = Unit(s.seed, 0, 1) * 360.0f;
    const float deviation = (Unit(s.seed, static_cast<std::uint32_t>(k), 2) * 2.0f - 1.0f) * s.randomness;
    // 180 degrees per point reverses the direction each time; the deviation then turns it by at
    // most `randomness` either way.
    const float radians =
        (base + 180.0f * static_cast<float>(k) + deviation) * std::numbers::pi_v<float> / 180.0f;
    const float sign = (k % 2 == 1) ? 1.0f : -1.0f;
    const float depth = sign * (0.5f + 0.5f * Unit(s.seed, static_cast<std::uint32_t>(k), 3));
    return {{s.strength.v[0] * std::cos(radians) * decay, s.strength.v[1] * std::sin(radians) * decay,
             s.strength.v[2] * depth * decay, s.strength.v[3] * depth * decay}};
}

}  // namespace

int SwingCount(int vibrato, float duration) {
    // 10 a second for 0.25 seconds is 2.5, which rounds to 3; a negative vibrato counts as 0 and
    // gives 2.
    return std::max(2, static_cast<int>(std::lround(static_cast<float>(std::max(vibrato, 0)) * duration)));
}

float PunchFactor(float t, int swings, float elasticity) {
    swings = std::max(swings, 2);
    const float s = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(swings);
    // At t = 1, s equals swings; holding k at the last swing makes the fraction 1, so the blend
    // ends on the rest point.
    const int k = std::min(static_cast<int>(s), swings - 1);
    const float a = PunchPoint(k, swings, elasticity);
    const float b = PunchPoint(k + 1, swings, elasticity);
    return a + (b - a) * Smooth(s - static_cast<float>(k));
}

TweenValue ShakeOffset(float t, const ShakeSettings& shake) {
    ShakeSettings s = shake;
    s.swings = std::max(s.swings, 2);
    const float pos = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(s.swings);
    const int k = std::min(static_cast<int>(pos), s.swings - 1);
    return TweenValue::Lerp(ShakePoint(k, s), ShakePoint(k + 1, s), Smooth(pos - static_cast<float>(k)));
}

float JumpHeight(float t, int jumps) {
    jumps = std::max(jumps, 1);
    const float s = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(jumps);
    const float f = s - std::floor(s);
    // Two jumps at t = 0.25 give f = 0.5, the top of the first hop.
    return (s >= static_cast<float>(jumps)) ? 0.0f : 4.0f * f * (1.0f - f);
}

void CubicBezierPath::Build(Vector3 start, std::span<const Vector3> points) {
    start_ = start;
    points_.assign(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(points.size() / 3 * 3));
    MeasureLengths();
}

// start_ stays put, so the first segment changes shape and the lengths must be measured again.
void CubicBezierPath::Offset(Vector3 delta) {
    for (Vector3& p : points_)
        p += delta;
    MeasureLengths();
}

void CubicBezierPath::Clear() {
    points_.clear();
    lengths_.clear();
}

Vector3 CubicBezierPath::PointOnSegment(int segment, float u) const {
    // A segment starts where the one before ends: segment 1 reads points_[0], segment 2
    // points_[3].
    const Vector3 p0 = segment == 0 ? start_ : points_[static_cast<size_t>(segment) * 3 - 3];
    const Vector3& end = points_[static_cast<size_t>(segment) * 3];
    const Vector3& c1 = points_[static_cast<size_t>(segment) * 3 + 1];
    const Vector3& c2 = points_[static_cast<size_t>(segment) * 3 + 2];
    const float v = 1.0f - u;
    return p0 * (v * v * v) + c1 * (3.0f * v * v * u) + c2 * (3.0f * v * u * u) + end * (u * u * u);
}

void CubicBezierPath::MeasureLengths() {
    lengths_.clear();
    // Two segments fill 33 entries, this 0 and 16 samples each, so an entry's index is also its
    // sample number.
    lengths_.push_back(0.0f);
    Vector3 last = start_;
    for (int s = 0; s < SegmentCount(); ++s) {
        for (int i = 1; i <= kSamplesPerSegment; ++i) {
            const Vector3 p = PointOnSegment(s, static_cast<float>(i) / kSamplesPerSegment);
            lengths_.push_back(lengths_.back() + Vector3::Distance(last, p));
            last = p;
        }
    }
}

Vector3 CubicBezierPath::Evaluate(float progress) const {
    const int segments = SegmentCount();
    if (segments == 0)
        return start_;
    const float samples = static_cast<float>(segments * kSamplesPerSegment);
    float sample = std::clamp(progress, 0.0f, 1.0f) * samples;  // by parameter when the path has no length
    if (Length() > 0.0f) {
        const float wanted = std::clamp(progress, 0.0f, 1.0f) * Length();
        const auto it = std::lower_bound(lengths_.begin(), lengths_.end(), wanted);
        // At least 1, so that entry i - 1 exists when wanted is 0. With wanted 5 between entry 7
        // (4.0) and entry 8 (6.0), f is 0.5, sample 7.5 and u 7.5 / 16.
        const size_t i =
            std::clamp<size_t>(static_cast<size_t>(it - lengths_.begin()), 1, lengths_.size() - 1);
        const float span = lengths_[i] - lengths_[i - 1];
        const float f = span > 0.0f ? (wanted - lengths_[i - 1]) / span : 0.0f;
        sample = static_cast<float>(i - 1) + f;
    }
    // At the end of 2 segments sample 32 would give segment 2; it is held to 1, with u = 1.
    const int segment = std::min(static_cast<int>(sample) / kSamplesPerSegment, segments - 1);
    const float u = (sample - static_cast<float>(segment * kSamplesPerSegment)) / kSamplesPerSegment;
    return PointOnSegment(segment, std::clamp(u, 0.0f, 1.0f));
}

}  // namespace engine
