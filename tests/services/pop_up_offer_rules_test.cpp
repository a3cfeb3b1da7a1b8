/*
 * Checks how a pop-up ad offer is put together: which condition row applies, what rate each reward
 * entry gets, how large a currency amount becomes and how expired offers raise the tier. Wallet,
 * buffs and the random draw are passed in as functions, so no running game or chance takes part.
 * The last test joins both classes, feeding the tier from AdSkipCounts into CurrencyAmount.
 */
#include <gtest/gtest.h>

#include <vector>

#include "services/PopUpOffers/AdOfferBuilder.h"
#include "services/PopUpOffers/AdSkipCounts.h"

namespace {

using AdOfferBuilder::PlayerFacts;
using Currency = CurrencyTypes::CurrencyType;
using Buff = BuffTypes::BuffType;
using Room = RoomTypes::RoomType;
using Enticement = AdRewardEntry::AdEnticementType;

PopUpAdRewardCondition Row(Room room, int missions) {
    PopUpAdRewardCondition row;
    row.Room = room;
    row.CompleteMissionCount = missions;
    return row;
}

AdRewardEntry CurrencyEntry(Currency currency, float rate, float base = 10.0f,
                            Enticement type = Enticement::None) {
    AdRewardEntry entry;
    entry.IsCurrencyReward = true;
    entry.CurrencyType = currency;
    entry.Rate = rate;
    entry.BaseAmount = base;
    entry.EnticementType = type;
    return entry;
}

AdRewardEntry BuffEntry(Buff buff, float rate) {
    AdRewardEntry entry;
    entry.IsCurrencyReward = false;
    entry.BuffType = buff;
    entry.Rate = rate;
    return entry;
}

// Row n holds the draw range from 0.1n to 0.2n, so Tiers(3) gives four rows, 0 to 3, the last
// ranging from 0.3 to 0.6.
std::vector<AdEnticementTierMultiplier> Tiers(int greatest) {
    std::vector<AdEnticementTierMultiplier> tiers;
    for (int tier = 0; tier <= greatest; ++tier)
        tiers.push_back({tier, 0.1f * static_cast<float>(tier), 0.2f * static_cast<float>(tier)});
    return tiers;
}

TEST(PopUpOfferRules, TheQualifyingRowWithTheMostMissionsIsUsed) {
    const std::vector<PopUpAdRewardCondition> rows{Row(Room::Room0, 0), Row(Room::Room1, 2),
                                                   Row(Room::Room3, 1)};
    // Rows 0 and 1 are within reach of 3 missions and Room2; row 1 wins because it asks for 2
    // missions against 0.
    EXPECT_EQ(AdOfferBuilder::PickCondition(rows, 3, Room::Room2), &rows[1]);
    EXPECT_EQ(AdOfferBuilder::PickCondition(rows, 0, Room::Room0), &rows[0]);
    // Room1 falls short of a Room2 row even with 5 missions done, and no match gives null.
    EXPECT_EQ(AdOfferBuilder::PickCondition({Row(Room::Room2, 0)}, 5, Room::Room1), nullptr);
    // With equal mission counts the earlier row is kept.
    const std::vector<PopUpAdRewardCondition> tie{Row(Room::Room0, 1), Row(Room::Room1, 1)};
    EXPECT_EQ(AdOfferBuilder::PickCondition(tie, 1, Room::Room4), &tie[0]);
}

TEST(PopUpOfferRules, RatesFollowTheWalletTheBuffsAndTheHealth) {
    const std::vector<AdRewardEntry> entries{
        CurrencyEntry(Currency::WhiteCheeseCurrency, 2.0f),
        CurrencyEntry(Currency::YellowCheeseCurrency, 3.0f), BuffEntry(Buff::SleepBeamPowerUp, 1.5f),
        BuffEntry(Buff::SpeedyBoots, 1.0f), CurrencyEntry(Currency::AcornCurrency, 4.0f)};
    struct Case {
        const char* what;
        float white, yellow, health;
        bool bootsActive, sleepActive;
        std::vector<float> rates;
    };
    // Rates come back in the order of the entries. The cheese limits are inclusive: white keeps
    // its rate at 19 and drops to 0 at 20, yellow at 29 and 30. Health 0.3 lifts the sleep beam
    // from 1.5 to 6, four times, while 0.4 does not. An active buff gives 0 even at health 0.1, so
    // it overrides that boost.
    const std::vector<Case> cases{
        {"plain", 19.0f, 29.0f, 1.0f, false, false, {2.0f, 3.0f, 1.5f, 1.0f, 4.0f}},
        {"plenty of cheese", 20.0f, 30.0f, 1.0f, false, false, {0.0f, 0.0f, 1.5f, 1.0f, 4.0f}},
        {"low health", 0.0f, 0.0f, 0.3f, false, false, {2.0f, 3.0f, 6.0f, 1.0f, 4.0f}},
        {"health at the line", 0.0f, 0.0f, 0.4f, false, false, {2.0f, 3.0f, 1.5f, 1.0f, 4.0f}},
        {"buffs active", 0.0f, 0.0f, 0.1f, true, true, {2.0f, 3.0f, 0.0f, 0.0f, 4.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerFacts player;
        player.healthFraction = c.health;
        player.balance = [&c](Currency type) {
            return type == Currency::WhiteCheeseCurrency    ? c.white
                   : type == Currency::YellowCheeseCurrency ? c.yellow
                                                            : 0.0f;
        };
        player.buffActive = [&c](Buff buff) {
            return (buff == Buff::SpeedyBoots && c.bootsActive) ||
                   (buff == Buff::SleepBeamPowerUp && c.sleepActive);
        };
        EXPECT_EQ(AdOfferBuilder::AdjustedRates(entries, player), c.rates);
    }
}

TEST(PopUpOfferRules, AmountsRiseWithTheTierByTheEntrysKind) {
    const auto tiers = Tiers(3);
    const auto half = [] { return 0.5f; };
    EXPECT_FLOAT_EQ(*AdOfferBuilder::CurrencyAmount(
                        CurrencyEntry(Currency::AcornCurrency, 1, 10, Enticement::None), 2, tiers, half),
                    10.0f);
    // A flat kind adds its number once per tier: 10 + 1 * 2 = 12 here, and 10 + 3 * 2 = 16 for
    // FlatAdd3 below.
    EXPECT_FLOAT_EQ(*AdOfferBuilder::CurrencyAmount(
                        CurrencyEntry(Currency::AcornCurrency, 1, 10, Enticement::FlatAdd1), 2, tiers, half),
                    12.0f);
    EXPECT_FLOAT_EQ(*AdOfferBuilder::CurrencyAmount(
                        CurrencyEntry(Currency::AcornCurrency, 1, 10, Enticement::FlatAdd3), 2, tiers, half),
                    16.0f);
    // Tier 2 draws its multiplier between 0.2 and 0.4: half way is 0.3.
    float multiplier = 0.0f;
    // The drawn 0.3 is added to 1 before multiplying, so 100 becomes 130 and the out parameter
    // receives 1.3, not 0.3.
    EXPECT_FLOAT_EQ(*AdOfferBuilder::CurrencyAmount(
                        CurrencyEntry(Currency::AcornCurrency, 1, 100, Enticement::EnticementTierMultiplier),
                        2, tiers, half, &multiplier),
                    130.0f);
    EXPECT_FLOAT_EQ(multiplier, 1.3f);
    // The table ends at tier 3, so tier 4 gives an empty result even for kind None, whose amount
    // ignores the tier.
    EXPECT_FALSE(AdOfferBuilder::CurrencyAmount(CurrencyEntry(Currency::AcornCurrency, 1), 4, tiers, half)
                     .has_value());
}

TEST(PopUpOfferRules, ExpiriesRaiseTheTierWithinTheGreatestAndWatchingResetsIt) {
    AdSkipCounts counts;
    const AdRewardKind acorns = AdRewardKind::Of(Currency::AcornCurrency);
    const AdRewardEntry flat2 = CurrencyEntry(Currency::AcornCurrency, 1, 10, Enticement::FlatAdd2);
    const auto tiers = Tiers(3);
    counts.Add(acorns, 3);
    counts.Add(acorns, 3);
    // Two additions make tier 2, so 10 + 2 * 2 = 14. A flat kind needs no draw, so an empty
    // function will do.
    EXPECT_FLOAT_EQ(*AdOfferBuilder::CurrencyAmount(flat2, counts.Tier(acorns, 3), tiers, {}), 14.0f);
    counts.Reset(acorns);
    EXPECT_FLOAT_EQ(*AdOfferBuilder::CurrencyAmount(flat2, counts.Tier(acorns, 3), tiers, {}), 10.0f);

    for (int i = 0; i < 5; ++i)
        counts.Add(acorns, 3);
    EXPECT_EQ(counts.Tier(acorns, 3), 3);
    // Count is given no limit, so 3 after five additions shows that the stored count itself stops
    // at the greatest tier.
    EXPECT_EQ(counts.Count(acorns), 3);
    // A currency and a buff of the same number are different rewards.
    EXPECT_EQ(counts.Count(AdRewardKind::Of(Buff::None)), 0);
}

}  // namespace
