#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/util/Random.h"
#include "engine/util/RandomDistributions.h"

namespace engine {
namespace {

constexpr int kDraws = 20000;

TEST(RandomIntRange, NeverReturnsTheUpperEndButReachesEveryOtherValue) {
    struct Bounds {
        int min;
        int max;
    };
    for (const Bounds b : {Bounds{0, 3}, Bounds{-2, 2}, Bounds{7, 8}}) {
        Random::Seed(42);
        std::set<int> seen;
        for (int i = 0; i < kDraws; ++i) {
            const int value = Random::Range(b.min, b.max);
            ASSERT_GE(value, b.min);
            ASSERT_LT(value, b.max);
            seen.insert(value);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(b.max - b.min)) << b.min << ".." << b.max;
    }
}

TEST(RandomIntRange, EmptyOrReversedRangeGivesMin) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 4), 5);
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
}

// A sound's clip or an effect's spread may be drawn any number of times without moving what the
// game draws next, and stays inside its range as the game's draws do.
TEST(LooksRandomIntRange, StaysInsideAndLeavesTheGamesStreamAlone) {
    Random::Seed(99);
    const int untouched = Random::Range(0, 1000000);
    Random::Seed(99);
    std::set<int> seen;
    for (int i = 0; i < kDraws; ++i) {
        const int value = LooksRandom::Range(-1, 3);
        ASSERT_GE(value, -1);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(LooksRandom::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(0, 1000000), untouched);
}

TEST(RandomIntRange, WidestRangeStaysInside) {
    Random::Seed(7);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
    }
}

TEST(RandomFloatRange, StaysWithinBothEndsInEitherOrder) {
    Random::Seed(3);
    for (int i = 0; i < kDraws; ++i) {
        const float forward = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(forward, -1.5f);
        ASSERT_LE(forward, 2.5f);
        const float reversed = Random::Range(10.0f, 9.0f);
        ASSERT_GE(reversed, 9.0f);
        ASSERT_LE(reversed, 10.0f);
        const float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
    }
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

// The ends come up once in four billion draws, so they are checked on the mapping itself.
TEST(RandomDistributions, BothEndsOfTheFloatRangeAreReachable) {
    EXPECT_EQ(UnitIntervalInclusive(0), 0.0);
    EXPECT_EQ(UnitIntervalInclusive(UINT32_MAX), 1.0);
    EXPECT_EQ(LerpInclusive(-2.0f, 5.0f, 0.0), -2.0f);
    EXPECT_EQ(LerpInclusive(-2.0f, 5.0f, 1.0), 5.0f);
    EXPECT_EQ(LerpInclusive(5.0f, -2.0f, 1.0), -2.0f);
    // Pairs where the float lerp from + (to - from) * 1 misses `to`, once even overshooting it.
    EXPECT_EQ(LerpInclusive(-82.9911575f, 65.9206696f, 1.0), 65.9206696f);
    EXPECT_EQ(LerpInclusive(75.6234894f, -54.0845566f, 1.0), -54.0845566f);
}

std::vector<double> MixedDraws() {
    std::vector<double> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(Random::Value());
        draws.push_back(Random::Range(-100, 100));
        draws.push_back(Random::Range(0.0f, 10.0f));
        draws.push_back(Random::InsideUnitCircle().x);
    }
    return draws;
}

TEST(RandomSeed, SameSeedGivesSameSequence) {
    Random::Seed(1234);
    const std::vector<double> first = MixedDraws();
    Random::Seed(1234);
    EXPECT_EQ(MixedDraws(), first);
    Random::Seed(1235);
    EXPECT_NE(MixedDraws(), first);
}

// Pins the mapping to the generator's standard output, so a switch to a library distribution
// (whose results differ between standard libraries) shows up here.
TEST(RandomSeed, MapsTheStandardGeneratorOutputByHand) {
    constexpr std::uint32_t kFirstOutputForDefaultSeed = 3499211612u;  // mt19937 seeded with 5489
    Random::Seed(5489);
    EXPECT_EQ(Random::Range(0, 100), static_cast<int>(kFirstOutputForDefaultSeed % 100));
    Random::Seed(5489);
    EXPECT_EQ(Random::Value(), static_cast<float>(UnitIntervalInclusive(kFirstOutputForDefaultSeed)));
}

TEST(RandomCircle, InsideStaysInTheDiscAndFillsEveryQuadrant) {
    Random::Seed(9);
    bool quadrant[2][2] = {};
    for (int i = 0; i < kDraws; ++i) {
        const Vector2 point = Random::InsideUnitCircle();
        ASSERT_LE(point.SqrMagnitude(), 1.0f);
        quadrant[point.x >= 0][point.y >= 0] = true;
    }
    EXPECT_TRUE(quadrant[0][0] && quadrant[0][1] && quadrant[1][0] && quadrant[1][1]);
}

TEST(RandomCircle, OnHasUnitLength) {
    Random::Seed(11);
    for (int i = 0; i < kDraws; ++i) {
        ASSERT_NEAR(Random::OnUnitCircle().Magnitude(), 1.0f, 1e-6f);
    }
}

}  // namespace
}  // namespace engine
