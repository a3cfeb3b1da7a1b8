#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "foundation/data/TableReadError.h"
#include "services/data/AdEnticementTierMultiplier.h"
#include "services/data/PopUpAdRewardCondition.h"

// The tables of the pop-up rewarded-ad offers.
namespace AdOfferTableReader {

// "AdPopUpRewardCSVString". Line 1 names the rewards (currency or buff names, any letter case);
// line 2 is not read; every later line with more than 16 cells that starts with a room name is
// one condition: the completed missions, then per reward its whole base amount, enticement type
// and rate. Nothing when the text has fewer than 3 lines (the offers keep the list they have).
// A missions cell that is not a whole number, or a row too short for its rewards, fails.
Converted<std::optional<std::vector<PopUpAdRewardCondition>>> ReadRewardConditions(std::string_view csv);

// "AdEnticementTierMultiplierString": after a title line, lines of tier, lower and upper
// multiplier. A trailing "%" is dropped and the number kept as written: "150%" is 150, as the
// sheet's authors mean it. A cell that does not read fails.
Converted<std::vector<AdEnticementTierMultiplier>> ReadEnticementTiers(std::string_view csv);

}  // namespace AdOfferTableReader
