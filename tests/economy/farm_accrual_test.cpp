// The farm's arithmetic: accrual over time away and per second of play, the split of a
// collection into pieces, and the display pile.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "economy/Farm/FarmAccrual.h"

namespace {

TEST(FarmAccrual, TimeAwayAddsTheRateUpToTheCapacityAndABackwardClockAddsNothing) {
    struct Case {
        const char* name;
        double stored;
        double perHour;
        double capacity;
        std::int64_t away;
        double expected;
    };
    // The first row adds 360 * 600 / 3600 = 60 to the stored 41. In the second, 610 seconds add
    // 61, and the sum of 102 is cut to the capacity. The last two rows have no time away, so they
    // show that the stored amount itself is brought into the range from 0 to the capacity.
    const Case cases[] = {
        {"ten minutes at 360 an hour", 41.0, 360.0, 1000.0, 600, 101.0},
        {"capped at the capacity, not 102", 41.0, 360.0, 100.0, 610, 100.0},
        {"a clock set back", 40.0, 360.0, 100.0, -3600, 40.0},
        {"a far-future clock fills it, nothing more", 0.0, 60.0, 500.0,
         std::numeric_limits<std::int64_t>::max() / 2, 500.0},
        {"a negative stored amount from a bad save", -20.0, 360.0, 100.0, 0, 0.0},
        {"more than the capacity from a bad save", 900.0, 360.0, 100.0, 0, 100.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(FarmAccrual::AfterAway(c.stored, c.perHour, c.capacity, c.away), c.expected) << c.name;
}

TEST(FarmAccrual, TenSecondsOfPlayAtThreeHundredSixtyAnHourStoreOneAcorn) {
    // One second adds 360 / 3600 = 0.1, which a double cannot hold exactly. Ten additions gather a
    // small error, hence the tolerance below.
    double stored = 40.0;
    for (int second = 0; second < 10; ++second)
        stored = FarmAccrual::AfterOneSecond(stored, 360.0, 100.0);
    EXPECT_NEAR(stored, 41.0, 1e-9);
    // 99.95 + 0.1 would pass the capacity, so the step ends on exactly 100.
    EXPECT_DOUBLE_EQ(FarmAccrual::AfterOneSecond(99.95, 360.0, 100.0), 100.0);
}

TEST(FarmAccrual, ACollectionSplitsIntoPiecesOfTheCapacitySharedOverTheDisplayAcorns) {
    const float perPiece = FarmAccrual::AcornsPerPiece(100.0, 10);
    EXPECT_FLOAT_EQ(perPiece, 10.0f);
    struct Case {
        double stored;
        int fullPieces;
        double remainder;
        bool remainderIsPiece;
    };
    // With 10 acorns to a piece, 37 gives three full pieces and 7 left over. A rest of 0.5 or 0.9
    // is still reported as the remainder but does not become a piece of its own.
    const Case cases[] = {{37.0, 3, 7.0, true}, {36.5, 3, 6.5, true}, {30.5, 3, 0.5, false}, {0.9, 0, 0.9, false}};
    for (const Case& c : cases) {
        const FarmAccrual::PieceSplit split = FarmAccrual::Split(c.stored, perPiece);
        EXPECT_EQ(split.fullPieces, c.fullPieces) << c.stored;
        EXPECT_NEAR(split.remainder, c.remainder, 1e-6) << c.stored;
        EXPECT_EQ(split.RemainderIsPiece(), c.remainderIsPiece) << c.stored;
    }
    // Pieces carry at least one acorn, even where the pile is larger than the capacity.
    EXPECT_FLOAT_EQ(FarmAccrual::Split(5.0, FarmAccrual::AcornsPerPiece(5.0, 10)).pieceValue, 1.0f);
}

TEST(FarmAccrual, AFarmWithoutDisplayAcornsNeitherDividesByZeroNorShowsAny) {
    EXPECT_FLOAT_EQ(FarmAccrual::AcornsPerPiece(500.0, 0), 1.0f);
    EXPECT_EQ(FarmAccrual::ShownAcorns(250.0, 500.0, 0), 0);
    EXPECT_EQ(FarmAccrual::ShownAcorns(250.0, 0.0, 10), 0);
    // Half of the capacity shows half of the pile: 250 / 500 * 10 = 5. The two cases above would
    // divide by zero or show acorns that do not exist.
    EXPECT_EQ(FarmAccrual::ShownAcorns(250.0, 500.0, 10), 5);
    EXPECT_EQ(FarmAccrual::ShownAcorns(900.0, 500.0, 10), 10) << "the fill is clamped";
    // The pile is limited to 5 acorns here, so a fill of 4 / 5 shows 4 and not 8.
    EXPECT_EQ(FarmAccrual::ShownAcorns(4.0, 5.0, 10), 4) << "a pile larger than the capacity shows the capacity";
}

}  // namespace
