/*
 * Checks the easing function against a table of known values, at both ends of its range and
 * beyond, and with custom shape parameters. Failure messages carry the curve's name, taken from
 * the enum's registered names.
 */
#include <gtest/gtest.h>

#include "engine/reflect/EnumNames.h"
#include "engine/tween/Ease.h"

namespace engine {
namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Values of the standard curves at chosen points, worked out by hand from their formulas.
TEST(TweenEase, CurvesAtChosenPoints) {
    // The in-out curves are two scaled halves: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and
    // at 0.75 it is 1 - 0.125 = 0.875. In and out forms mirror each other, so InBounce at 0.5 is 1
    // - 0.765625. Back and elastic may leave the 0 to 1 range, so the result must not be clamped.
    const EaseCase cases[] = {
        {Ease::Linear, 0.3f, 0.3f},           {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},    {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},   {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},      {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},      {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.75f, 0.984375f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},      {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.1339746f},     {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InOutCirc, 0.25f, 0.0669873f}, {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InElastic, 0.5f, -0.015625f},  {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},    {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const EaseCase& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << EnumName(c.ease) << " at " << c.t;
}

TEST(TweenEase, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Runs over the enum's own entries, so a curve added there is checked without touching this
    // test.
    for (const auto& entry : EnumEntries<Ease>()) {
        EXPECT_NEAR(Evaluate(entry.value, 0.0f), 0.0f, 1e-6f) << entry.name;
        EXPECT_NEAR(Evaluate(entry.value, 1.0f), 1.0f, 1e-6f) << entry.name;
        EXPECT_NEAR(Evaluate(entry.value, -2.0f), 0.0f, 1e-6f) << entry.name << " clamps below";
        EXPECT_NEAR(Evaluate(entry.value, 3.0f), 1.0f, 1e-6f) << entry.name << " clamps above";
    }
}

TEST(TweenEase, ShapeParametersChangeBackAndElastic) {
    // With zero overshoot the back curve reduces to t cubed, and 0.5 cubed is 0.125.
    EXPECT_NEAR(Evaluate(Ease::InBack, 0.5f, {0.0f, -1.0f}), 0.125f, 1e-6f);  // no overshoot: a cubic
    const float soft = Evaluate(Ease::OutElastic, 0.1f);
    const float strong = Evaluate(Ease::OutElastic, 0.1f, {3.0f, 0.3f});
    // Only a difference is asked for, sampled early at 0.1, because at 0 and 1 the two curves
    // would agree.
    EXPECT_NE(soft, strong);
}

}  // namespace
}  // namespace engine
