/*
 * Samples rotation, punch, shake, jump, path, colour and vector tweens at moments where the right
 * value can be worked out by hand. The tests start them on a new transform or a local variable,
 * use a linear ease where the numbers on the way depend on it, and play frames of 1/8 s.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/ColorTweens.h"
#include "engine/tween/TransformTweens.h"
#include "tween_fixture.h"

namespace engine::test {
namespace {

class TweenShapes : public TweenFixture {
protected:
    Transform& NewTransform() { return GameObject::Create("t")->transform(); }
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TweenShapes, RotationBeyond360TurnsAllTheWayRound) {
    Transform& t = NewTransform();
    // At 0.25 s the turn is -90 degrees, which the Euler angles report as 270. The end pose equals
    // the start pose, so only the samples on the way show the full turn.
    DOLocalRotate(t, {0, 0, -360}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Play(0.25f);
    EXPECT_NEAR(t.LocalEulerAngles().z, 270.0f, 1e-3f);  // a quarter turn clockwise
    Play(0.25f);
    EXPECT_NEAR(t.LocalEulerAngles().z, 180.0f, 1e-3f);
    Play(0.5f);
    EXPECT_NEAR(Quaternion::Angle(t.LocalRotation(), Quaternion::Identity()), 0.0f, 0.05f);
}

TEST_F(TweenShapes, FastRotationTakesTheShortWay) {
    Transform& t = NewTransform();
    t.SetLocalEulerAngles({0, 0, 10});
    DOLocalRotate(t, {0, 0, 350}, 1.0f).SetEase(Ease::Linear);
    Play(0.5f);
    const float z = t.LocalEulerAngles().z;
    // From 10 to 350 the short way is -20 degrees, so halfway is 0; the long way would give 180.
    // Rounding may put z just under 360, so it is folded to near 0.
    EXPECT_NEAR(z > 180.0f ? z - 360.0f : z, 0.0f, 1e-3f);  // through 0, not through 180
}

TEST_F(TweenShapes, PunchSwingsOutAndSettlesAtTheStart) {
    Transform& t = NewTransform();
    DOPunchScale(t, {0.5f, 0.5f, 0.5f}, 1.0f, 4, 1.0f).SetEase(Ease::Linear);
    float widest = 1.0f;
    float narrowest = 1.0f;
    // Eight frames of 1/8 s cover the full second, so the last sample is the settled scale.
    for (int i = 0; i < 8; ++i) {
        world().Step(kFrame);
        widest = std::max(widest, t.LocalScale().x);
        narrowest = std::min(narrowest, t.LocalScale().x);
    }
    EXPECT_NEAR(widest, 1.5f, 1e-4f);
    EXPECT_LT(narrowest, 1.0f);  // elasticity 1 swings back past the start
    ExpectNear(t.LocalScale(), Vector3::One());
}

TEST_F(TweenShapes, ShakeRepeatsForTheSameSeedAndEndsAtTheStart) {
    auto run = [&] {
        // Reseeding before each run gives both shakes the same random numbers, so the paths can be
        // compared exactly.
        Random::Seed(42);
        Transform& t = NewTransform();
        DOShakePosition(t, 0.5f, {1, 1, 0}, 10, 90.0f);
        std::vector<Vector3> path;
        for (int i = 0; i < 4; ++i) {
            world().Step(kFrame);
            path.push_back(t.LocalPosition());
        }
        return path;
    };
    const std::vector<Vector3> first = run();
    const std::vector<Vector3> second = run();
    EXPECT_EQ(first, second);
    EXPECT_NE(first[1], Vector3::Zero());
    ExpectNear(first.back(), Vector3::Zero());
}

TEST_F(TweenShapes, JumpHopsOnTheWayToItsEnd) {
    Transform& t = NewTransform();
    // Two hops in 1 s take 0.5 s and 2 units of x each, so at 0.25 s the first is at its peak
    // height of 2.
    DOJump(t, {4, 0, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    Play(0.25f);
    ExpectNear(t.Position(), {1, 2, 0});  // top of the first hop
    Play(0.25f);
    ExpectNear(t.Position(), {2, 0, 0});  // landed
    Play(0.5f);
    ExpectNear(t.Position(), {4, 0, 0});
}

TEST_F(TweenShapes, CubicBezierPathFollowsItsControlPoints) {
    Transform& t = NewTransform();
    // End point, control next to the start, control next to the end: an arch over (0..4, 0..3).
    const Vector3 points[] = {{4, 0, 0}, {0, 4, 0}, {4, 4, 0}};
    DOPathCubicBezier(t, points, 1.0f).SetEase(Ease::Linear);
    Play(0.5f);
    // At its midpoint the curve is (start + 3 * c1 + 3 * c2 + end) / 8: x = (0 + 0 + 12 + 4) / 8 =
    // 2 and y = (0 + 12 + 12 + 0) / 8 = 3.
    ExpectNear(t.Position(), {2, 3, 0}, 0.05f);  // the symmetric arch's top, halfway along
    Play(0.5f);
    ExpectNear(t.Position(), {4, 0, 0});
}

TEST_F(TweenShapes, ColourGradientAndFade) {
    Color color{1, 0, 0, 1};
    auto get = [&] { return color; };
    auto set = [&](Color c) { color = c; };
    TweenGradient gradient;
    gradient.colorKeys = {{Color{0, 0, 0}, 0.0f}, {Color{1, 1, 1}, 1.0f}};
    gradient.alphaKeys = {{1.0f, 0.0f}, {0.0f, 1.0f}};
    DOGradientColor(set, gradient, 1.0f).SetEase(Ease::Linear);
    Play(0.5f);
    EXPECT_EQ(color, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    // Lets the gradient tween finish; still running, it would write over the colour set next.
    Play(0.5f);

    color = Color{1, 0, 0, 1};
    DOFade(get, set, 0.0f, 1.0f).SetEase(Ease::Linear);
    Play(0.25f);
    color.g = 1.0f;  // someone else changes the colour meanwhile: the fade keeps it
    Play(0.25f);
    EXPECT_EQ(color, (Color{1, 1, 0, 0.5f}));
}

TEST_F(TweenShapes, VectorTweensForAnchoredPositions) {
    Vector2 anchored{0, 0};
    Tween::To([&] { return anchored; }, [&](Vector2 p) { anchored = p; }, Vector2{10, -20}, 1.0f)
        .SetEase(Ease::Linear);
    Play(0.5f);
    EXPECT_EQ(anchored, (Vector2{5, -10}));
}

}  // namespace
}  // namespace engine::test
