/*
 * Checks animation curves and colour gradients: their values between and beyond the keys, reversal
 * of a curve, and the way both survive a trip through JSON. The tests are independent and need no
 * world, since each builds its objects from literal keys and compares evaluated values or whole
 * objects. Key order matters throughout, because evaluation depends on keys sorted by time,
 * whether they came from a constructor, a reversal or a file.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/reflect/JsonSerialize.h"

namespace engine {
namespace {

TEST(AnimationCurveTest, EvaluatesBetweenAndClampsOutside) {
    const AnimationCurve linear = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    // The slope is 4 / 2 = 2, so time 0.5 gives 1. Times before the first key or after the last
    // give that key's value.
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(1.0f), 2.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(-3.0f), 0.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(9.0f), 4.0f);

    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);  // slow start
    EXPECT_GT(ease.Evaluate(0.9f), 0.9f);  // slow end

    // A curve without keys is 0 everywhere, and one with a single key has that key's value even
    // before its time.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve({{1.0f, 7.0f}}).Evaluate(0.0f), 7.0f);

    // Keys given out of order are sorted; a stepped tangent holds the earlier value.
    const float step = std::numeric_limits<float>::infinity();
    // The key fields are time, value, in-tangent, out-tangent. The infinite out-tangent of the key
    // at 0 holds its value 1 until time 1 exactly, where the next key's 5 takes over.
    const AnimationCurve stepped({{1.0f, 5.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, step}});
    EXPECT_FLOAT_EQ(stepped.Keys()[0].time, 0.0f);
    EXPECT_FLOAT_EQ(stepped.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(stepped.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, ReverseSwapsTimeAndValueAndInvertsTangents) {
    const AnimationCurve rising = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    const AnimationCurve reversed = rising.Reverse();
    ASSERT_EQ(reversed.Length(), 2);
    // The old last key (1, 2) becomes (2, 1). The slope 2 becomes 1 / 2, so the reversed curve
    // gives 0.5 at time 1.
    EXPECT_FLOAT_EQ(reversed.Keys()[1].time, 2.0f);
    EXPECT_FLOAT_EQ(reversed.Keys()[1].value, 1.0f);
    EXPECT_FLOAT_EQ(reversed.Evaluate(1.0f), 0.5f);  // the inverse function
    EXPECT_EQ(rising.Keys()[1].value, 2.0f);         // the source is left alone

    // A key with a negative in-tangent also swaps its sides.
    const AnimationCurve falling({{0.0f, 1.0f, -2.0f, -4.0f}, {1.0f, 0.0f, -4.0f, -2.0f}});
    // On a falling curve the swap turns the key order round, so what lay after a key now lies
    // before it. The old tangents, in -4 and out -2, become in 1 / -2 and out 1 / -4.
    const Keyframe first = falling.Reverse().Keys()[0];  // the old last key: (0, 1)
    EXPECT_FLOAT_EQ(first.time, 0.0f);
    EXPECT_FLOAT_EQ(first.inTangent, -0.5f);    // 1 / old out-tangent
    EXPECT_FLOAT_EQ(first.outTangent, -0.25f);  // 1 / old in-tangent
}

TEST(AnimationCurveTest, JsonRoundTripKeepsInfiniteTangents) {
    AnimationCurve curve(
        {{0.0f, 0.0f, 0.0f, std::numeric_limits<float>::infinity()}, {0.5f, 2.0f, 1.5f, -3.0f}});
    const Json json = ToJson(curve);
    // JSON has no number for infinity, so the tangent is written as text and must be turned back
    // into a float on reading.
    EXPECT_EQ(json["keys"][0]["outTangent"], "Infinity");
    EXPECT_EQ(json["keys"][1]["time"], 0.5);
    AnimationCurve back;
    FromJson(json, back);
    EXPECT_EQ(back, curve);

    AnimationCurve fromText;
    ASSERT_TRUE(
        FromJsonText(R"({"keys":[{"time":1,"value":3},{"time":0,"value":1,"outTangent":2}]})", fromText));
    ASSERT_EQ(fromText.Length(), 2);
    EXPECT_FLOAT_EQ(fromText.Keys()[0].outTangent, 2.0f);  // sorted on reading
    EXPECT_FLOAT_EQ(fromText.Keys()[1].value, 3.0f);
}

TEST(GradientTest, BlendsColourAndAlphaKeysSeparately) {
    // Colour keys run over 0..1 but alpha keys only over 0..0.5. At 0.25 alpha is therefore half
    // way, and from 0.5 on it stays 0 while the colour goes on blending.
    const Gradient gradient({{Color{1, 0, 0}, 0.0f}, {Color{0, 0, 1}, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    const Color middle = gradient.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(middle.r, 0.5f);
    EXPECT_FLOAT_EQ(middle.b, 0.5f);
    EXPECT_FLOAT_EQ(middle.a, 0.0f);
    EXPECT_FLOAT_EQ(gradient.Evaluate(0.25f).a, 0.5f);
    EXPECT_EQ(gradient.Evaluate(-1.0f), (Color{1, 0, 0, 1}));
    EXPECT_EQ(gradient.Evaluate(2.0f), (Color{0, 0, 1, 0}));
    // Without keys the gradient is opaque white.
    EXPECT_EQ(Gradient().Evaluate(0.7f), Color::White());

    // With no alpha keys the result is opaque. Fixed mode does not blend: 0.5 lies between the
    // keys and takes the green one at 0.75.
    Gradient fixed({{Color{1, 0, 0}, 0.25f}, {Color{0, 1, 0}, 0.75f}}, {}, GradientMode::Fixed);
    EXPECT_EQ(fixed.Evaluate(0.5f), (Color{0, 1, 0, 1}));  // the key at or after t
    EXPECT_EQ(fixed.Evaluate(0.25f), (Color{1, 0, 0, 1}));
}

TEST(GradientTest, JsonRoundTrip) {
    const Gradient gradient({{Color{0.2f, 0.4f, 0.6f}, 0.3f}, {Color{1, 1, 0}, 0.9f}}, {{0.5f, 0.0f}},
                            GradientMode::Fixed);
    const Json json = ToJson(gradient);
    // The mode is stored as its number, so the order of GradientMode is part of the file format.
    EXPECT_EQ(json["mode"], 1);
    EXPECT_EQ(json["colorKeys"][1]["time"], 0.9);
    EXPECT_EQ(json["alphaKeys"][0]["alpha"], 0.5);
    Gradient back;
    FromJson(json, back);
    EXPECT_EQ(back, gradient);
}

}  // namespace
}  // namespace engine
