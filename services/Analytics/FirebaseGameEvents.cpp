// The game's analytics events: one operation per game event, building the names and values the
// reports read.
#include <algorithm>
#include <cstdio>
#include <string>

#include "devtools/logging/Debug.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "platform/AnalyticsNames.h"
#include "services/Ads/RewardedAdCount.h"
#include "services/Analytics/FirebaseController.h"

namespace names = platform::analytics_names;

namespace {

// Numbered parameterless events are sent for the first fifteen counts only.
constexpr int kMaxNumberedEvent = 15;

// Room values in events use this lower-case form, such as "room3" for Room3; the achievement ids
// below keep the declared case.
std::string RoomName(RoomTypes::RoomType room) {
    return LowerEnumName(room);
}

}  // namespace

// The room the saved world has progressed to, not necessarily the one being played. Without a
// saved world it is Room0, sent as "room0".
std::string FirebaseController::ProgressionRoomName() {
    const WorldData* world = SaveGameController::SavedWorld();
    return RoomName(world ? world->ProgressionRoom : RoomType::Room0);
}

// The format must contain exactly one %d, since count is the sole argument. With
// "googleads_rewardedad_bought_%d" a count of 3 sends "googleads_rewardedad_bought_3", while 0 and
// 16 send nothing. The buffer cuts names after 63 characters.
void FirebaseController::LogNumbered(const char* format, int count) {
    if (count < 1 || count > kMaxNumberedEvent)
        return;
    char name[64];
    std::snprintf(name, sizeof(name), format, count);
    AnalyticsLogEvent(std::string(name));
}

// A listed day sends two events: day 7 gives "retention_day" with the text "7" and the
// parameterless "googleads_retention_day_7". Day 4 is not in the default list and sends nothing.
void FirebaseController::LogDayRetention(int day) {
    if (std::find(_milestoneDays.begin(), _milestoneDays.end(), day) == _milestoneDays.end())
        return;
    AnalyticsLogEvent("retention_day", "day", std::to_string(day));
    AnalyticsLogEvent("googleads_retention_day_" + std::to_string(day));
}

// One upgrade produces two events, the upgrade with its level and a content selection carrying the
// same type text, so callers need not log the selection themselves.
void FirebaseController::LogUpgrade(const std::string& upgradeType, int level) {
    AnalyticsLogEvent("player_upgrade", {{"upgrade_type", upgradeType}, {"level", level}});
    LogSelectContent("player_upgrade", upgradeType);
}

// Player upgrades go out without a prefix; the two overloads below add one, which keeps equally
// named upgrades of different families apart in the reports.
void FirebaseController::LogPlayerUpgrade(Keys::PlayerUpgradeType upgrade, int level) {
    LogUpgrade(LowerEnumName(upgrade), level);
}

void FirebaseController::LogPlayerUpgrade(Keys::PrototypeLabUpgradeType upgrade, int level) {
    LogUpgrade("prototype_" + LowerEnumName(upgrade), level);
}

void FirebaseController::LogPlayerUpgrade(Keys::FarmUpgradeType upgrade, int level) {
    LogUpgrade("farm_" + LowerEnumName(upgrade), level);
}

void FirebaseController::LogSelectContent(const std::string& contentType, const std::string& itemId) {
    AnalyticsLogEvent(names::kEventSelectContent,
                      {{names::kParameterContentType, contentType}, {names::kParameterItemId, itemId}});
}

// Leaves the item id parameter out altogether instead of sending an empty text for it.
void FirebaseController::LogSelectContent(const std::string& contentType) {
    AnalyticsLogEvent(names::kEventSelectContent, {{names::kParameterContentType, contentType}});
}

void FirebaseController::LogMission(MissionIDType mission, RoomType room, double seconds) {
    // Completing a mission includes the level end, so a caller that also calls LogLevelEnd would
    // report that end twice.
    LogLevelEnd(mission);
    AnalyticsLogEvent("mission_complete",
                      {{"mission_id", LowerEnumName(mission)}, {"time", seconds}, {"room", RoomName(room)}});
}

void FirebaseController::LogLevelEnd(MissionIDType mission) {
    AnalyticsLogEvent(names::kEventLevelEnd, {{names::kParameterLevelName, LowerEnumName(mission)}});
}

void FirebaseController::LogLevelStart(MissionIDType mission) {
    AnalyticsLogEvent(names::kEventLevelStart, {{names::kParameterLevelName, LowerEnumName(mission)}});
}

void FirebaseController::LogRoom(const RoomSaveData& room, double seconds) {
    AnalyticsLogEvent("room_complete", {{"room", RoomName(room.RoomType)}, {"time", seconds}});
}

// The amount is sent as a double with the sign it has in the price; nothing is recorded in the
// save data here.
void FirebaseController::LogSpendVirtualCurrency(ShopItemType item, const Currency& price) {
    AnalyticsLogEvent(names::kEventSpendVirtualCurrency,
                      {{names::kParameterItemName, LowerEnumName(item)},
                       {names::kParameterVirtualCurrencyName, LowerEnumName(price.CurrencyType)},
                       {names::kParameterValue, static_cast<double>(price.Value)}});
}

void FirebaseController::LogResetGame(std::string_view oldId, std::string_view newId) {
    // A reset is rare and worth a line of its own in the log.
    Debug::Log("Analytics event game_resetgame old_id=" + std::string(oldId) +
               " new_id=" + std::string(newId));
    // The log line above is written in any case, while this event can still be dropped before
    // readiness or held until consent.
    AnalyticsLogEvent("game_resetgame", {{"old_id", std::string(oldId)}, {"new_id", std::string(newId)}});
}

// The room comes from the AreaType of the pack's data row, not from where the player stands.
// Without the asset controller or a row for the pack, neither the secret nor its achievement is
// reported.
void FirebaseController::LogRoomSecret(Keys::IDType rewardPack) {
    const AssetController* assets = AssetController::Instance();
    const RewardPackData* row =
        assets ? assets->HoplinGameDataAsset.RewardPackDictionary.Find(rewardPack) : nullptr;
    if (!row)
        return;
    AnalyticsLogEvent("player_found_secret",
                      {{"room", RoomName(row->AreaType)}, {"reward_pack", LowerEnumName(rewardPack)}});
    LogCompleteAchievement(rewardPack);
}

// The id uses the declared name unchanged, for example "complete_Room3". Lower-casing it would
// start a new id in the reports beside those already sent.
void FirebaseController::LogCompleteAchievement(RoomType room) {
    AnalyticsLogEvent(names::kEventUnlockAchievement,
                      {{names::kParameterAchievementId, "complete_" + std::string(engine::EnumName(room))}});
}

// The "find_secret_" prefix keeps secrets apart from the "complete_" ids of rooms, as both share
// one event.
void FirebaseController::LogCompleteAchievement(Keys::IDType rewardPack) {
    AnalyticsLogEvent(
        names::kEventUnlockAchievement,
        {{names::kParameterAchievementId, "find_secret_" + std::string(engine::EnumName(rewardPack))}});
}

// The tier travels as text and the amount as a 64-bit number. The room is the saved progression
// room, since the caller passes none.
void FirebaseController::LogRewardedAdImpression(CurrencyType currency, std::int64_t amount, int tier) {
    AnalyticsLogEvent("rewardedad_impression", {{"ad_type", LowerEnumName(currency)},
                                                {"ad_level", std::to_string(tier)},
                                                {"ad_reward_value", amount},
                                                {"room", ProgressionRoomName()}});
}

// A buff has no amount or tier, so those two parameters are absent from this form of the event,
// and reports must not expect them in every impression.
void FirebaseController::LogRewardedAdImpression(BuffType buff) {
    AnalyticsLogEvent("rewardedad_impression",
                      {{"ad_type", LowerEnumName(buff)}, {"room", ProgressionRoomName()}});
}

void FirebaseController::LogRewardedAdTotal() {
    SaveGameController* save = SaveGameController::Instance();
    if (!save)
        return;
    // The count is worked out from the save data at the time of the call, so this sends a running
    // total and not an increase.
    const int count = CountWatchedRewardedAd(save->SaveGameData());
    AnalyticsLogEvent("rewardedad_total", "amount", count);
}

// The room is the caller's here, unlike the rewarded ad events, which look up the progression
// room.
void FirebaseController::LogEliteKilled(Keys::EnemyPackDataIDType pack, float seconds, RoomType room) {
    AnalyticsLogEvent("room_elite_killed",
                      {{"pack_id", LowerEnumName(pack)}, {"time", seconds}, {"room", RoomName(room)}});
}

void FirebaseController::LogSleepBeam(float seconds) {
    AnalyticsLogEvent("player_beam_sleep_maxtime", "time", seconds);
}

void FirebaseController::LogGameLaunch() {
    AnalyticsLogEvent("game_launched");
    const SaveGameController* save = SaveGameController::Instance();
    // The counter is only read here: at 1 the launch sends both events, at 0 or 2 just
    // "game_launched". Whoever counts the launch must have done so before this call.
    if (save && save->SaveGameData().GamePlayCounter == 1)
        AnalyticsLogEvent("game_first_launch");
}

void FirebaseController::LogGamePlayTime(float seconds) {
    AnalyticsLogEvent("game_played_time", "time", seconds);
}

void FirebaseController::LogPlayerLevel(int level) {
    AnalyticsLogEvent("player_level_up", "level", level);
}

// Reports the amount under the fixed acorn currency and leaves the room record's collected
// currency alone; LogCurrency is the call that adds to that record.
void FirebaseController::LogCollectedAcornFarm(float amount, RoomType room) {
    AnalyticsLogEvent("player_collected_acornfarm",
                      {{"currency_type", LowerEnumName(CurrencyType::AcornCurrency)},
                       {"currency_amount", amount},
                       {"room", RoomName(room)}});
}
