/*
 * Turns ad reward tables and facts about the player into the parts of an offer: which condition
 * row applies, how heavily each reward weighs, and how much currency an entry pays at a tier. The
 * functions keep no state between calls, and randomness, balances and active buffs come in through
 * the caller's callbacks.
 */
#include "services/PopUpOffers/AdOfferBuilder.h"

#include <algorithm>

namespace AdOfferBuilder {

namespace {

constexpr float kPlentyOfWhiteCheese = 20.0f;
constexpr float kPlentyOfYellowCheese = 30.0f;
constexpr float kLowHealthFraction = 0.4f;
constexpr float kLowHealthSleepBeamWeight = 4.0f;

using CurrencyType = CurrencyTypes::CurrencyType;
using BuffType = BuffTypes::BuffType;

float AdjustedRate(const AdRewardEntry& entry, const PlayerFacts& player) {
    if (!entry.IsCurrencyReward) {
        const bool active = player.buffActive && player.buffActive(entry.BuffType);
        if (active)
            return 0.0f;
        const float health = std::clamp(player.healthFraction, 0.0f, 1.0f);
        // At 0.39 health a rate of 2 becomes 8; at exactly 0.4 it stays 2.
        if (entry.BuffType == BuffType::SleepBeamPowerUp && health < kLowHealthFraction)
            return entry.Rate * kLowHealthSleepBeamWeight;
        return entry.Rate;
    }
    // A missing balance callback reads as holding nothing, so neither cheese limit applies.
    const float held = player.balance ? player.balance(entry.CurrencyType) : 0.0f;
    if (entry.CurrencyType == CurrencyType::WhiteCheeseCurrency && held >= kPlentyOfWhiteCheese)
        return 0.0f;
    if (entry.CurrencyType == CurrencyType::YellowCheeseCurrency && held >= kPlentyOfYellowCheese)
        return 0.0f;
    return entry.Rate;
}

}  // namespace

const PopUpAdRewardCondition* PickCondition(const std::vector<PopUpAdRewardCondition>& conditions,
                                            int completedMissions, RoomTypes::RoomType room) {
    // Points into the caller's vector, so the result is valid only as long as that vector is left
    // unchanged.
    const PopUpAdRewardCondition* best = nullptr;
    for (const PopUpAdRewardCondition& condition : conditions) {
        // Rooms compare by enumerator value, so a higher room than the row asks for also
        // qualifies.
        if (completedMissions < condition.CompleteMissionCount || room < condition.Room)
            continue;
        if (!best || condition.CompleteMissionCount > best->CompleteMissionCount)
            best = &condition;
    }
    return best;
}

std::vector<float> AdjustedRates(const std::vector<AdRewardEntry>& entries, const PlayerFacts& player) {
    std::vector<float> rates;
    rates.reserve(entries.size());
    for (const AdRewardEntry& entry : entries)
        rates.push_back(AdjustedRate(entry, player));
    return rates;
}

std::optional<float> CurrencyAmount(const AdRewardEntry& entry, int tier,
                                    const std::vector<AdEnticementTierMultiplier>& tiers,
                                    const std::function<float()>& draw, float* multiplier) {
    const auto row =
        std::find_if(tiers.begin(), tiers.end(),
                     [tier](const AdEnticementTierMultiplier& candidate) { return candidate.Tier == tier; });
    if (row == tiers.end())
        return std::nullopt;
    const float base = entry.BaseAmount;
    using Type = AdRewardEntry::AdEnticementType;
    switch (entry.EnticementType) {
        case Type::None:
            return base;
        case Type::EnticementTierMultiplier: {
            // With a base of 10, multipliers from 0.5 to 1.5 and a draw of 0.25, m is 0.75 and the
            // amount 17.5; without a draw callback the minimum applies.
            const float m =
                row->MinMultiplier + (row->MaxMultiplier - row->MinMultiplier) * (draw ? draw() : 0.0f);
            // Written in this case alone, so the caller's variable keeps its value for the other
            // types.
            if (multiplier)
                *multiplier = 1.0f + m;
            return base * (1.0f + m);
        }
        case Type::FlatAdd1:
            return base + static_cast<float>(tier);
        case Type::FlatAdd2:
            return base + 2.0f * static_cast<float>(tier);
        case Type::FlatAdd3:
            return base + 3.0f * static_cast<float>(tier);
    }
    return 0.0f;
}

}  // namespace AdOfferBuilder
