#pragma once

#include <vector>

#include "economy/Shop/data/InAppPurchaseData.h"
#include "services/data/PopUpAdRewardCondition.h"

// The amount a progress-scaled currency pack grants. The row of the dynamic table with the most
// claimed missions that the player has reached (by claimed missions and progression room; the
// earliest on a tie) picks, at the same position, the pop-up reward condition whose base amount
// for the currency is scaled by the row's multiplier and then by the pack's own factor. 0 when
// no row qualifies or a table lacks the currency.
float DynamicCurrencyAmount(const std::vector<ShopDynamicCurrencyData>& rows,
                            const std::vector<PopUpAdRewardCondition>& conditions, int completedMissions,
                            RoomTypes::RoomType progressionRoom, CurrencyTypes::CurrencyType currency,
                            float multiplier);
