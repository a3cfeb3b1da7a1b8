/*
 * Checks the small numeric helpers that other engine code builds on: interpolation and wrapping,
 * colour byte rounding, angles and planar rotations, affine matrices, smoothed motion and noise.
 * Most tests compare with values worked out by hand, but two of them compare a fast path with a
 * plain reference calculation, since its results must match exactly. Edge inputs such as empty
 * ranges, zero vectors, signed zeros, infinities and NaN are pinned beside the ordinary ones. The
 * tests share no state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/math/Affine3.h"
#include "engine/math/Angles.h"
#include "engine/math/ChannelByte.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Perlin.h"
#include "engine/math/Smoothing.h"

namespace engine {
namespace {

using namespace Mathf;

TEST(MathScalars, ClampedInterpolationAndWrapping) {
    // The fraction is clamped to 0..1, so 1.5 gives the end value 4 and not 5.
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // Equal ends would divide by zero; the answer is set to 0 instead.
    EXPECT_FLOAT_EQ(InverseLerp(3.0f, 3.0f, 5.0f), 0.0f);   // an empty range
    EXPECT_FLOAT_EQ(InverseLerp(4.0f, 2.0f, 3.5f), 0.25f);  // a falling range
    // The result stays in 0..length for negative input too: -1 + 3 = 2. A length of 0 gives 0, not
    // NaN.
    EXPECT_FLOAT_EQ(Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Repeat(7.0f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(Repeat(1.0f, 0.0f), 0.0f);
    // Past the length the value runs back, 2 - 1.5 = 0.5, and below zero it is mirrored.
    EXPECT_FLOAT_EQ(PingPong(1.5f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(PingPong(-0.25f, 1.0f), 0.25f);
    EXPECT_FLOAT_EQ(MoveTowards(1.0f, 5.0f, 1.5f), 2.5f);
    EXPECT_FLOAT_EQ(MoveTowards(1.0f, 5.0f, 10.0f), 5.0f);  // lands exactly
    EXPECT_EQ(MoveTowards(Vector2{0, 0}, Vector2{3, 4}, 10.0f), (Vector2{3, 4}));
    // The step is measured along the line: 2.5 of a distance of 5 is half of (3, 4).
    const Vector2 partway = MoveTowards(Vector2{0, 0}, Vector2{3, 4}, 2.5f);
    EXPECT_FLOAT_EQ(partway.x, 1.5f);
    EXPECT_FLOAT_EQ(partway.y, 2.0f);
}

// The pixel loops' byte conversion must give the bytes std::lround gives, or kept pictures change.
TEST(MathChannelByte, RoundsAsTheLibraryDoes) {
    const auto library = [](float channel) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    // Every float within a few steps of each half-way point, where rounding decides.
    for (int k = 0; k < 255; ++k) {
        // The value at which k + 0.5 would be reached. The walk starts 64 floats below it and
        // takes 128 steps up, so both sides of the rounding edge are covered for each pair of
        // neighbouring bytes.
        float channel = (static_cast<float>(k) + 0.5f) / 255.0f;
        for (int step = 0; step < 64; ++step)
            channel = std::nextafter(channel, 0.0f);
        for (int step = 0; step < 128; ++step) {
            ASSERT_EQ(ChannelByte(channel), library(channel)) << channel;
            channel = std::nextafter(channel, 1.0f);
        }
    }
    // The step is a power of two, so the sum is exact and the loop ends on 1.0 itself.
    for (float channel = 0.0f; channel <= 1.0f; channel += 1.0f / 65536.0f)
        ASSERT_EQ(ChannelByte(channel), library(channel)) << channel;
    const float outside[] = {-0.0f,
                             -0.2f,
                             1.0f,
                             1.5f,
                             -std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::denorm_min()};
    for (const float channel : outside)
        EXPECT_EQ(ChannelByte(channel), library(channel)) << channel;
    // NaN is kept out of the comparison above, because std::lround gives no specified result for
    // it. Here it must become 0.
    EXPECT_EQ(ChannelByte(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathAngles, SignedAndShortestTurns) {
    struct Case {
        Vector2 from, to;
        float signedDegrees;
    };
    const Case cases[] = {
        {{1, 0}, {0, 1}, 90.0f},    {{1, 0}, {0, -1}, -90.0f}, {{0, 1}, {1, 0}, -90.0f},
        {{1, 0}, {-1, 0}, 180.0f},  {{2, 2}, {3, 3}, 0.0f},    {{1, 0}, {0, 0}, 0.0f},  // no direction
        {{1, 0}, {1, 1e-7f}, 0.0f},
    };
    for (const Case& c : cases) {
        // Counter-clockwise is positive, a half turn gives +180, and a vector without length
        // counts as no turn. The unsigned angle is the size of the signed one.
        EXPECT_NEAR(SignedAngle(c.from, c.to), c.signedDegrees, 1e-3f) << c.to.x << "," << c.to.y;
        EXPECT_NEAR(Angle(c.from, c.to), std::fabs(c.signedDegrees), 1e-3f);
    }
    EXPECT_FLOAT_EQ(DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(10.0f, 350.0f), -20.0f);
    // 540 wraps to a half turn, which is reported as +180 and not -180.
    EXPECT_FLOAT_EQ(DeltaAngle(0.0f, 540.0f), 180.0f);
    // The short way is +20, so half of it gives 350 + 10 = 360. The result is not wrapped back to
    // 0.
    EXPECT_FLOAT_EQ(LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);  // through 0, not back through 180
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // The step of 50 exceeds the remaining 20, so the target comes back as it was given, 10 and
    // not 370.
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST(MathAngles, PlanarRotations) {
    const Vector2 turned = Rotate({1, 0}, 90.0f);
    EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
    EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
    // The 2D look rotation points the local up axis along the direction.
    for (const Vector2 up : {Vector2{1, 0}, Vector2{0, -1}, Vector2{-3, 4}}) {
        const Vector3 localUp = LookRotation2D(up) * Vector3::Up();
        EXPECT_NEAR(localUp.x, up.Normalized().x, 1e-5f);
        EXPECT_NEAR(localUp.y, up.Normalized().y, 1e-5f);
        EXPECT_NEAR(localUp.z, 0.0f, 1e-6f);
    }
    // A zero vector has no direction to look along, so nothing is turned.
    EXPECT_EQ(LookRotation2D({0, 0}), Quaternion::Identity());
    EXPECT_NEAR(PlanarAngle(Quaternion::Euler(0, 0, 30)), 30.0f, 1e-4f);
    // Unturned is +0 exactly, as the arc tangent gives; a hair of a turn is still seen.
    EXPECT_FALSE(std::signbit(PlanarAngle(Quaternion::Identity())));
    EXPECT_EQ(PlanarAngle(Quaternion::Identity()), 0.0f);
    EXPECT_NEAR(PlanarAngle(Quaternion::Euler(0, 0, 0.01f)), 0.01f, 1e-5f);
    EXPECT_NEAR(std::fabs(PlanarAngle(Quaternion::Euler(0, 180, 0))), 180.0f, 1e-4f);  // a mirror
    const Quaternion a = Quaternion::Euler(0, 0, 0);
    const Quaternion b = Quaternion::Euler(0, 0, 90);
    EXPECT_NEAR(PlanarAngle(RotateTowards(a, b, 30.0f)), 30.0f, 1e-3f);
    // A step beyond the 90 degrees left returns the target itself, so exact equality holds.
    EXPECT_EQ(RotateTowards(a, b, 120.0f), b);
    EXPECT_NEAR(PlanarAngle(LerpRotation(a, b, 0.5f)), 45.0f, 1e-3f);
}

// Poses are compared bit for bit between runs, so the shortcut for transforms that never turn
// must give exactly what rotating the scaled axes gives: signed zeros and non-finite scales too.
TEST(MathAffine, TrsIsTheRotatedScaledAxesToTheBit) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The first four all leave a vector unturned but differ in their bits: a negative zero in x or
    // z, or w = -1. The last two really turn, so the general path is covered as well.
    const engine::Quaternion rotations[] = {engine::Quaternion::Identity(),
                                            {-0.0f, 0, 0, 1},
                                            {0, 0, -0.0f, 1},
                                            {0, 0, 0, -1},
                                            engine::Quaternion::Euler(0, 0, 90),
                                            engine::Quaternion::Euler(10, 20, 30)};
    // 1e-45 is a denormal, and -3.4e38 becomes infinite in y, where it is multiplied by -2.
    const float scales[] = {1.0f, -1.0f, 5.29f, 0.0f, -0.0f, 1e-45f, -3.4e38f, inf, -inf, nan};
    for (const engine::Quaternion& q : rotations) {
        for (const float s : scales) {
            const engine::Vector3 scale{s, -2.0f * s, 1.0f};
            const engine::Affine3 m = engine::Affine3::TRS({1, -0.0f, 2}, q, scale);
            const engine::Affine3 rotated{q * engine::Vector3{scale.x, 0, 0},
                                          q * engine::Vector3{0, scale.y, 0},
                                          q * engine::Vector3{0, 0, scale.z},
                                          {1, -0.0f, 2}};
            // Comparing bytes is needed because == would accept -0 for +0 and would reject NaN
            // against the same NaN.
            EXPECT_EQ(std::memcmp(&m, &rotated, sizeof m), 0)
                << "rotation (" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << "), scale " << s;
        }
    }
}

TEST(MathSmoothDamp, ApproachesWithoutOvershootAndKeepsVelocity) {
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    for (int i = 0; i < 120; ++i) {
        // The velocity is passed by reference and must be kept by the caller between calls. The
        // 120 steps cover 2 seconds, 16 times the smoothing time, so the value has settled by the
        // end.
        value = SmoothDamp(value, 10.0f, velocity, 0.125f, kNoSpeedLimit, 1.0f / 60.0f);
        EXPECT_GE(value, previous);
        EXPECT_LE(value, 10.0f);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);

    // The velocity carries over: a second call with the same state continues the motion.
    float carried = 0.0f;
    const float first = SmoothDamp(0.0f, 10.0f, carried, 0.5f, kNoSpeedLimit, 0.1f);
    EXPECT_GT(carried, 0.0f);
    float fresh = 0.0f;
    // Both calls start at the same place; the one that brings its velocity along gets further than
    // the one starting from rest.
    EXPECT_GT(SmoothDamp(first, 10.0f, carried, 0.5f, kNoSpeedLimit, 0.1f) - first,
              SmoothDamp(first, 10.0f, fresh, 0.5f, kNoSpeedLimit, 0.1f) - first);

    float unchanged = 3.0f;
    // No time has passed, so neither value nor velocity may change, and nothing may be divided by
    // the zero step.
    EXPECT_FLOAT_EQ(SmoothDamp(1.0f, 10.0f, unchanged, 0.5f, kNoSpeedLimit, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(unchanged, 3.0f);
}

TEST(MathSmoothDamp, SpeedLimitAndVectors) {
    float velocity = 0.0f;
    float value = 0.0f;
    for (int i = 0; i < 10; ++i)
        value = SmoothDamp(value, 1000.0f, velocity, 0.1f, 50.0f, 0.02f);
    // Ten steps of 0.02 s make 0.2 s, so at most 10 units are covered although the target is 1000
    // away.
    EXPECT_LE(value, 50.0f * 0.2f + 1e-3f);  // never faster than 50 units per second

    Vector2 v2;
    Vector2 p2;
    Vector3 v3;
    Vector3 p3;
    for (int i = 0; i < 200; ++i) {
        p2 = SmoothDamp(p2, Vector2{3, -4}, v2, 0.1f, kNoSpeedLimit, 0.02f);
        p3 = SmoothDamp(p3, Vector3{3, -4, 12}, v3, 0.1f, kNoSpeedLimit, 0.02f);
    }
    EXPECT_NEAR((p2 - Vector2{3, -4}).Magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR((p3 - Vector3{3, -4, 12}).Magnitude(), 0.0f, 1e-3f);
}

TEST(MathPerlin, SmoothDeterministicAndInRange) {
    // At whole coordinates gradient noise is zero, which maps to the middle of 0..1.
    EXPECT_FLOAT_EQ(Perlin::Noise(3.0f, 7.0f), 0.5f);  // lattice points
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        // x runs from -50 to about 296, so cells on both sides of zero are sampled, while y cycles
        // through 37 rows.
        const float x = static_cast<float>(i) * 0.173f - 50.0f;
        const float y = static_cast<float>(i % 37) * 0.311f;
        const float n = Perlin::Noise(x, y);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        EXPECT_EQ(n, Perlin::Noise(x, y));
        EXPECT_NEAR(Perlin::Noise(x + 0.001f, y), n, 0.01f);  // continuous
        lowest = std::min(lowest, n);
        highest = std::max(highest, n);
    }
    EXPECT_LT(lowest, 0.3f);  // it really varies
    EXPECT_GT(highest, 0.7f);
    // NaN has no cell to look up, so it gives the middle value as well.
    EXPECT_FLOAT_EQ(Perlin::Noise(NAN, 1.0f), 0.5f);
}

}  // namespace
}  // namespace engine
