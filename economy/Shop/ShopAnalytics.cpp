/*
 * Formats shop events as single log lines: an "[Analytics]" mark, the event name, then the
 * parameters separated by spaces. Enum values are written by name and pass through Lower first, so
 * a renamed enumerator also changes the logged text. Nothing is stored between calls.
 */
#include "economy/Shop/ShopAnalytics.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "devtools/logging/Debug.h"

namespace ShopAnalytics {
namespace {

std::string Lower(std::string_view name) {
    std::string lower(name);
    // std::tolower is undefined for negative arguments, which a plain char can hold for bytes
    // above 127, hence the unsigned parameter.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

void LogSelectContent(InAppPurchaseTypes::ShopItemType item) {
    Debug::Log("[Analytics] select_content shop " + Lower(engine::EnumName(item)));
}

void LogSpendVirtualCurrency(InAppPurchaseTypes::ShopItemType item, const Currency& price) {
    Debug::Log("[Analytics] spend_virtual_currency " + Lower(engine::EnumName(item)) + " " +
               Lower(engine::EnumName(price.CurrencyType)) + " " + std::to_string(price.Value));
}

void LogBoughtIAP(InAppPurchaseTypes::ShopItemType item, RoomTypes::RoomType progressionRoom,
                  bool realMoney) {
    // The last word tells the two kinds of purchase apart, so it is always present.
    Debug::Log("[Analytics] bought_iap " + Lower(engine::EnumName(item)) + " " +
               Lower(engine::EnumName(progressionRoom)) + (realMoney ? " real_money" : " in_game"));
}

void LogRewardedAdBought(CurrencyTypes::CurrencyType currency, int amount, int tier) {
    Debug::Log("[Analytics] rewarded_ad_bought " + Lower(engine::EnumName(currency)) + " " +
               std::to_string(amount) + " tier " + std::to_string(tier));
}

}  // namespace ShopAnalytics
