/*
 * Checks that reversing a curve swaps time and value in each key and turns its tangents into their
 * reciprocals. Keyframes are written as time, value, in tangent, out tangent.
 */
#include <gtest/gtest.h>

#include "foundation/extensions/AnimationCurveExtension.h"

namespace {

TEST(AnimationCurveExtension, ReverseExchangesTimeAndValueAndInvertsTangents) {
    const engine::AnimationCurve curve({{0.0f, 0.0f, 2.0f, 2.0f}, {1.0f, 2.0f, 4.0f, 0.5f}});
    const engine::AnimationCurve reversed = AnimationCurveExtension::ReverseCurve(curve);
    ASSERT_EQ(reversed.Length(), 2);
    EXPECT_EQ(reversed.Keys()[0], (engine::Keyframe{0.0f, 0.0f, 0.5f, 0.5f}));
    // The key (1, 2) becomes (2, 1), and the tangents 4 and 0.5 become 1/4 and 1/0.5 = 2.
    EXPECT_EQ(reversed.Keys()[1], (engine::Keyframe{2.0f, 1.0f, 0.25f, 2.0f}));
    EXPECT_EQ(curve.Keys()[1].value, 2.0f);  // the source is left as it was
}

TEST(AnimationCurveExtension, NegativeInTangentSwapsTheInvertedTangents) {
    const engine::AnimationCurve curve({{0.0f, 1.0f, -2.0f, 4.0f}});
    const engine::AnimationCurve reversed = AnimationCurveExtension::ReverseCurve(curve);
    // The reciprocals are -0.5 and 0.25, and they trade places because the in tangent was
    // negative.
    EXPECT_EQ(reversed.Keys()[0], (engine::Keyframe{1.0f, 0.0f, 0.25f, -0.5f}));
}

TEST(AnimationCurveExtension, KeysOfEqualValueBecomeOneKey) {
    const engine::AnimationCurve plateau(
        {{0.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {2.0f, 3.0f, 1.0f, 1.0f}});
    const engine::AnimationCurve reversed = AnimationCurveExtension::ReverseCurve(plateau);
    ASSERT_EQ(reversed.Length(), 2);
    // Times 0 and 1 share the value 1 and would collide at time 1.
    EXPECT_EQ(reversed.Keys()[0].value, 0.0f);  // the first key of that value
    EXPECT_EQ(reversed.Keys()[1].time, 3.0f);
}

}  // namespace
