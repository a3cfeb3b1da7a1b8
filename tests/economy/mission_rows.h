#pragma once

// Small mission rows and amounts for the mission tests.
#include "economy/Currency.h"
#include "economy/Missions/MissionData.h"

namespace mission_test {

inline Currency Amount(CurrencyTypes::CurrencyType type, float value,
                       CurrencyTypes::ItemType item = CurrencyTypes::ItemType::None) {
    Currency currency;
    currency.CurrencyType = type;
    currency.ItemType = item;
    currency.Value = value;
    return currency;
}

// A mission of the kind that counts to `count` and pays 25 acorns.
inline MissionData Row(MissionCompleteCondition::ConditionType kind, int count = 1) {
    MissionData row;
    row.CompleteCondition.CompleteConditionType = kind;
    row.CompleteCondition.ConditionCount = count;
    row.RewardType = MissionData::MissionRewardType::Currency;
    row.RewardCurrency = {Amount(CurrencyTypes::CurrencyType::AcornCurrency, 25)};
    return row;
}

}  // namespace mission_test
