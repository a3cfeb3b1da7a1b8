/*
 * Holds the event and parameter names as fixed text, events first and then parameters, so that
 * callers share one spelling. The names stay within AnalyticsLimits::kMaxNameLength: the longest,
 * "spend_virtual_currency", has 22 characters against a limit of 40. Being inline constexpr, they
 * can be included from several source files without duplicate definitions.
 */
#pragma once

// The analytics SDK's standard event and parameter names, for the game's standard events.
namespace platform::analytics_names {

inline constexpr const char* kEventSelectContent = "select_content";
inline constexpr const char* kEventLevelStart = "level_start";
inline constexpr const char* kEventLevelEnd = "level_end";
inline constexpr const char* kEventSpendVirtualCurrency = "spend_virtual_currency";
inline constexpr const char* kEventUnlockAchievement = "unlock_achievement";

inline constexpr const char* kParameterContentType = "content_type";
inline constexpr const char* kParameterItemId = "item_id";
inline constexpr const char* kParameterLevelName = "level_name";
inline constexpr const char* kParameterItemName = "item_name";
inline constexpr const char* kParameterVirtualCurrencyName = "virtual_currency_name";
inline constexpr const char* kParameterValue = "value";
inline constexpr const char* kParameterAchievementId = "achievement_id";

}  // namespace platform::analytics_names
