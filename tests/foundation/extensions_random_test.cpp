/*
 * Checks the weighted and uniform random helpers. The variants ending in Using take the source of
 * the draw as an argument, so fixed or scripted draws can pin down the exact result and the
 * behaviour at the borders. The plain variants draw from engine::Random; they are seeded or
 * checked only for results that hold for every draw.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/extensions/RandomExtension.h"
#include "world/data/RoomTypes.h"

namespace {

// Hands out the scripted draws in order and counts them.
struct ScriptedDraws {
    std::vector<float> values;
    std::size_t used = 0;
    // at() throws once the script has run out, so a helper that draws more often than planned
    // fails the test.
    float operator()() { return values.at(used++); }
};

TEST(RandomExtension, WeightedBoolNeverForZeroAndAlwaysForOne) {
    engine::Random::Seed(7);
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(RandomExtension::WeightedBool(0.0f));
        EXPECT_TRUE(RandomExtension::WeightedBool(1.0f));
    }
    // The border belongs to the winning side: a draw equal to the weight gives true.
    EXPECT_TRUE(RandomExtension::WeightedBoolUsing(0.5f, [] { return 0.5f; }));
    EXPECT_FALSE(RandomExtension::WeightedBoolUsing(0.5f, [] { return 0.51f; }));
}

TEST(RandomExtension, SingleRollWalksTheWeightsWithOneDraw) {
    struct Case {
        std::vector<float> weights;
        float draw;
        int expected;
    };
    // The draw is compared with the running sum of the weights. For 0.5 and 0.5, a draw of 0.5
    // still fits the first, while 0.51 needs the sum 1.0 and gives index 1. Running out of
    // weights, or having none, gives 0.
    const Case cases[] = {
        {{0.2f, 0.3f}, 0.9f, 0},  // the weights run out before the draw fits
        {{0.5f, 0.5f}, 0.0f, 0}, {{0.5f, 0.5f}, 0.5f, 0}, {{0.5f, 0.5f}, 0.51f, 1},
        {{0.5f, 0.5f}, 1.0f, 1}, {{}, 0.3f, 0},
    };
    for (const Case& c : cases) {
        ScriptedDraws draws{{c.draw}};
        EXPECT_EQ(RandomExtension::WeightedFloatsSingleRollUsing(c.weights, draws), c.expected) << c.draw;
        // The helper has to use the caller's object, since a copy would leave this count at 0.
        // Even the empty list costs one draw.
        EXPECT_EQ(draws.used, 1u);
    }
}

TEST(RandomExtension, MultipleRollsTryTheLastWeightFirstAndSkipEmptyOnes) {
    ScriptedDraws none{{}};
    const std::vector<float> zeros{0.0f, 0.0f, 0.0f};
    EXPECT_EQ(RandomExtension::WeightedFloatsMultipleRollsUsing(zeros, none), 0);
    // A weight of zero costs no draw. With nothing won the result is 0, which looks the same as a
    // win of index 0.
    EXPECT_EQ(none.used, 0u);

    ScriptedDraws draws{{0.9f, 0.2f}};
    const std::vector<float> weights{0.3f, 0.3f, 0.0f, 0.5f};
    EXPECT_EQ(RandomExtension::WeightedFloatsMultipleRollsUsing(weights, draws), 1);
    EXPECT_EQ(draws.used, 2u);  // index 3 lost, index 2 drew nothing, index 1 won
}

TEST(RandomExtension, FitnessProportionateSelectionOverWeights) {
    const std::vector<float> weights{0.0f, 1.0f};
    // A draw of exactly 0 already fits the first running sum of 0, so here even a weight of zero
    // is selected.
    EXPECT_EQ(RandomExtension::FitnessProportionateSelectionUsing(weights, [] { return 0.0f; }), 0);
    EXPECT_EQ(RandomExtension::FitnessProportionateSelectionUsing(weights, [] { return 0.01f; }), 1);
    EXPECT_EQ(RandomExtension::FitnessProportionateSelectionUsing(weights, [] { return 1.0f; }), 1);
    const std::vector<float> zeros{0.0f, 0.0f};
    EXPECT_EQ(RandomExtension::FitnessProportionateSelectionUsing(zeros, [] { return 0.7f; }), 0);
}

TEST(RandomExtension, FitnessProportionateSelectionOverItemsAndMaps) {
    const std::vector<std::string> items{"a", "bb", "ccc"};
    const auto length = [](const std::string& item) { return static_cast<float>(item.size()); };
    // The lengths 1, 2 and 3 give the running sums 1, 3 and 6. The draw 2.5 lies between 1 and 3
    // and selects "bb". The callback receives the total, 6, and returning it selects the last
    // item.
    EXPECT_EQ(RandomExtension::FitnessProportionateSelectionUsing(items, length, [](float) { return 2.5f; }),
              "bb");
    EXPECT_EQ(
        RandomExtension::FitnessProportionateSelectionUsing(items, length, [](float total) { return total; }),
        "ccc");

    const std::map<std::string, float> weighted{{"x", 1.0f}, {"y", 3.0f}};
    // The map is walked in key order with the sums 1 and 4, so 1.5 falls to "y".
    EXPECT_EQ(RandomExtension::FitnessProportionateSelectionUsing(weighted, [](float) { return 1.5f; }), "y");
    const std::string drawn = RandomExtension::FitnessProportionateSelection(weighted);
    EXPECT_TRUE(drawn == "x" || drawn == "y");
}

TEST(RandomExtension, MisuseThrowsWithFixedMessages) {
    // Catches only std::invalid_argument, the type used for maps; the item lists below throw
    // std::out_of_range instead. An empty result means that nothing was thrown.
    const auto messageOf = [](auto&& call) -> std::string {
        try {
            call();
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        return "";
    };
    const std::map<int, float> empty;
    const std::map<int, float> zeros{{1, 0.0f}, {2, 0.0f}};
    EXPECT_EQ(messageOf([&] { RandomExtension::FitnessProportionateSelection(empty); }),
              "weightedDict must not be null or empty.");
    EXPECT_EQ(messageOf([&] { RandomExtension::FitnessProportionateSelection(zeros); }),
              "Total weight must be greater than zero.");
    const std::vector<std::string> noItems;
    EXPECT_THROW(
        RandomExtension::FitnessProportionateSelection(noItems, [](const std::string&) { return 1.0f; }),
        std::out_of_range);
    EXPECT_THROW(RandomExtension::RoundRobinTournamentSelection(std::vector<float>{}, 0.5f),
                 std::out_of_range);
}

TEST(RandomExtension, TournamentPassesCandidatesOverFromTheLargestDown) {
    const std::vector<float> values{3.0f, 1.0f, 5.0f, 1.0f};
    // alpha 1: every candidate is passed over and the smallest, lowest index, is taken.
    EXPECT_EQ(RandomExtension::RoundRobinTournamentSelectionUsing(values, 1.0f, [] { return 1.0f; }), 1);
    // Candidates are tried in the order of the values 5, 3, 1, 1, that is the indices 2, 0, 3, 1.
    // A draw above alpha takes the current one, so 0.9 takes index 2 at once, and each 0.1 passes
    // one candidate over.
    EXPECT_EQ(RandomExtension::RoundRobinTournamentSelectionUsing(values, 0.5f, [] { return 0.9f; }), 2);
    ScriptedDraws secondWins{{0.1f, 0.9f}};
    EXPECT_EQ(RandomExtension::RoundRobinTournamentSelectionUsing(values, 0.5f, secondWins), 0);
    ScriptedDraws thirdWins{{0.1f, 0.1f, 0.9f}};
    EXPECT_EQ(RandomExtension::RoundRobinTournamentSelectionUsing(values, 0.5f, thirdWins),
              3);  // later index first
}

TEST(RandomExtension, UniformEnumAndRangeDrawOnlyDeclaredValuesWithinBounds) {
    engine::Random::Seed(3);
    std::map<RoomTypes::RoomType, int> seen;
    for (int i = 0; i < 500; ++i) {
        ++seen[RandomExtension::UniformDistributionEnum<RoomTypes::RoomType>()];
        const float value = RandomExtension::RandomValueFromRange({2.0f, 3.0f});
        EXPECT_GE(value, 2.0f);
        EXPECT_LE(value, 3.0f);
    }
    // The fixed seed makes the 500 draws repeatable, and they are enough to reach every declared
    // value. One that never came up would leave the count below 10.
    EXPECT_EQ(seen.size(), 10u);  // None and Room0 to Room8
}

}  // namespace
