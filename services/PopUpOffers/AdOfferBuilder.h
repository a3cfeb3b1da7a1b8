#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "services/data/AdEnticementTierMultiplier.h"
#include "services/data/AdRewardEntry.h"
#include "services/data/PopUpAdRewardCondition.h"
#include "world/data/RoomTypes.h"

// The rules that decide what a pop-up offer is, apart from the game state they read.
namespace AdOfferBuilder {

// What the rules read of the player.
struct PlayerFacts {
    int completedMissions = 0;
    RoomTypes::RoomType progressionRoom = RoomTypes::RoomType::Room0;
    std::function<float(CurrencyTypes::CurrencyType)> balance;
    std::function<bool(BuffTypes::BuffType)> buffActive;
    // Health over its maximum, 0..1.
    float healthFraction = 1.0f;
};

// The qualifying row with the most completed missions (the first on a tie); null when none.
const PopUpAdRewardCondition* PickCondition(const std::vector<PopUpAdRewardCondition>& conditions,
                                            int completedMissions, RoomTypes::RoomType room);

// The entries' weights for this player: nothing for a buff already active or for a cheese the
// player holds plenty of; four times the rate for the sleep beam while health runs low.
std::vector<float> AdjustedRates(const std::vector<AdRewardEntry>& entries, const PlayerFacts& player);

// The currency amount of an entry at a tier; `draw` gives a uniform value in 0..1 for the
// multiplier. Nothing when the tier has no row.
std::optional<float> CurrencyAmount(const AdRewardEntry& entry, int tier,
                                    const std::vector<AdEnticementTierMultiplier>& tiers,
                                    const std::function<float()>& draw, float* multiplier = nullptr);

}  // namespace AdOfferBuilder
