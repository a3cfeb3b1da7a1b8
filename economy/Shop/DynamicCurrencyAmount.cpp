/*
 * Finds the best row the player's progress has reached, then multiplies the base amount stored at
 * the same index by two factors; it works only from its arguments and keeps no state.
 */
#include "economy/Shop/DynamicCurrencyAmount.h"

float DynamicCurrencyAmount(const std::vector<ShopDynamicCurrencyData>& rows,
                            const std::vector<PopUpAdRewardCondition>& conditions, int completedMissions,
                            RoomTypes::RoomType progressionRoom, CurrencyTypes::CurrencyType currency,
                            float multiplier) {
    int best = -1;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const ShopDynamicCurrencyData& row = rows[static_cast<std::size_t>(i)];
        if (row.CompletedMissionCount > completedMissions ||
            static_cast<int>(row.Room) > static_cast<int>(progressionRoom))
            continue;
        // The strict comparison keeps the earlier of equal rows: with counts 0, 5 and 5, all rooms
        // reached and 7 missions completed, index 1 wins.
        if (best < 0 ||
            row.CompletedMissionCount > rows[static_cast<std::size_t>(best)].CompletedMissionCount)
            best = i;
    }
    if (best < 0 || best >= static_cast<int>(conditions.size()))
        return 0.0f;
    float baseAmount = 0.0f;
    bool found = false;
    for (const AdRewardEntry& reward : conditions[static_cast<std::size_t>(best)].Rewards) {
        if (reward.CurrencyType == currency) {
            baseAmount = reward.BaseAmount;
            found = true;
            break;
        }
    }
    for (const DynamicCurrencyMultiplierData& scale :
         rows[static_cast<std::size_t>(best)].DynamicCurrencyMultiplierDataList) {
        // A base of 100, a row multiplier of 2 and a pack factor of 1.5 give 300.
        if (found && scale.CurrencyType == currency)
            return (baseAmount * scale.Multiplier) * multiplier;
    }
    return 0.0f;
}
