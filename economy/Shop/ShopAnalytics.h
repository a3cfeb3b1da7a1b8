#pragma once

#include "economy/data/Currency.h"
#include "economy/data/InAppPurchaseTypes.h"
#include "world/data/RoomTypes.h"

// The shop's analytics events, one call point each. The analytics controller does not carry
// these events yet, so each is written to the log with its parameters.
namespace ShopAnalytics {

void LogSelectContent(InAppPurchaseTypes::ShopItemType item);
void LogSpendVirtualCurrency(InAppPurchaseTypes::ShopItemType item, const Currency& price);
void LogBoughtIAP(InAppPurchaseTypes::ShopItemType item, RoomTypes::RoomType progressionRoom, bool realMoney);
void LogRewardedAdBought(CurrencyTypes::CurrencyType currency, int amount, int tier);

}  // namespace ShopAnalytics
