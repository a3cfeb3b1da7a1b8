// The per-room analytics records of the save data, and the events that read or fill them.
#include <map>
#include <string>

#include "engine/util/WallClock.h"
#include "foundation/game/GameController.h"
#include "foundation/save/SaveGameController.h"
#include "services/Analytics/FirebaseController.h"

namespace {

// A new key starts at zero, so the first sighting makes 1: the items A, B, A give A=2 and B=1. The
// map sorts by value, which makes the order of the parameters independent of the order of
// purchase.
template <class Item>
std::map<Item, int> CountOccurrences(const std::vector<Item>& items) {
    std::map<Item, int> counts;
    for (const Item& item : items)
        ++counts[item];
    return counts;
}

// The pointer leads into the save controller's own data, so changes through it alter the save.
// Null means that there is no save controller, and callers must test for it.
SaveGameData* SaveData() {
    SaveGameController* save = SaveGameController::Instance();
    return save ? &save->SaveGameData() : nullptr;
}

// Picks the record by the saved progression room. The purchase, ad and currency loggers write
// here, even when their event names a different room passed by the caller.
RoomAnalyticsData* ProgressionRecord() {
    SaveGameData* data = SaveData();
    return data ? &data->GetRoomAnalyticsData(data->WorldData.ProgressionRoom) : nullptr;
}

// Works for all three upgrade lists, as it needs just UpgradeType and LevelType. The name keeps
// its declared case behind the prefix, and the level is sent as the enumeration's integer value.
template <class Records>
void AddLevels(AnalyticsEventParameters& parameters, const char* prefix, const Records& records) {
    for (const auto& record : records)
        parameters.emplace_back(prefix + std::string(engine::EnumName(record.UpgradeType)),
                                static_cast<int>(record.LevelType));
}

// Two purchases of one item become a single "product_" entry with the value 2; an empty list gives
// no entries.
AnalyticsEventParameters PurchasedItemsToDictionary(
    const std::vector<InAppPurchaseTypes::ShopItemType>& items) {
    AnalyticsEventParameters parameters;
    for (const auto& [item, count] : CountOccurrences(items))
        parameters.emplace_back("product_" + LowerEnumName(item), count);
    return parameters;
}

// The flag decides which of the two type fields counts, as the other holds None. Counting is by
// lower-case text, so a currency and a buff of the same name would share one entry.
AnalyticsEventParameters WatchedAdsToDictionary(const std::vector<RewardedAdData>& ads) {
    std::map<std::string, int> counts;
    for (const RewardedAdData& ad : ads)
        ++counts[ad.IsCurrencyRewardType ? LowerEnumName(ad.CurrencyRewardType)
                                         : LowerEnumName(ad.BuffRewardType)];
    AnalyticsEventParameters parameters;
    for (const auto& [kind, count] : counts)
        parameters.emplace_back("ad_" + kind, count);
    return parameters;
}

double CurrentRoomSeconds() {
    const GameController* game = GameController::Instance();
    // No game controller means zero seconds, so the room events still go out with a time.
    return game ? game->GetCurrentRoomPlaySession() : 0.0;
}

}  // namespace

PlayerSnapshotData FirebaseController::GetPlayerSnapShot() {
    PlayerSnapshotData snapshot;
    // Set before the save data is looked up, so even a snapshot without a save carries its time;
    // the other fields then keep their defaults.
    snapshot.SnapshotUnixTime = static_cast<std::int64_t>(engine::WallClock::UtcNowSeconds());
    const SaveGameData* data = SaveData();
    if (!data)
        return snapshot;
    snapshot.PlayerLevel = data->PlayerLevel;
    // The entries are copied, so upgrades bought later do not alter a snapshot already stored in a
    // room record.
    snapshot.PlayerUpgrade.assign(data->PlayerUpgradeSaveData.begin(), data->PlayerUpgradeSaveData.end());
    snapshot.PlayerFarmUpgrade.assign(data->PlayerFarmUpgradeSaveData.begin(),
                                      data->PlayerFarmUpgradeSaveData.end());
    snapshot.PlayerPrototypeLabUpgrade.assign(data->PlayerPrototypeLabUpgradeSaveData.begin(),
                                              data->PlayerPrototypeLabUpgradeSaveData.end());
    snapshot.PlayerPurchasedItem = data->PurchaseItemData.PurchasedItems;
    return snapshot;
}

// The time and level come first, then the three upgrade families under their own prefixes. The
// purchased items of the snapshot are not turned into parameters.
AnalyticsEventParameters FirebaseController::SnapshotToDictionary(const PlayerSnapshotData& snapshot) {
    AnalyticsEventParameters parameters{{"snapshot_unix_time", snapshot.SnapshotUnixTime},
                                        {"player_level", snapshot.PlayerLevel}};
    AddLevels(parameters, "upgrade_", snapshot.PlayerUpgrade);
    AddLevels(parameters, "farm_", snapshot.PlayerFarmUpgrade);
    AddLevels(parameters, "prototype_", snapshot.PlayerPrototypeLabUpgrade);
    return parameters;
}

// Entries of one currency are added up, so 5 and 3 of the same type yield one parameter of 8. The
// linear search keeps the currencies in the order they first appear.
AnalyticsEventParameters FirebaseController::CurrenciesToDictionary(const std::vector<Currency>& currencies) {
    AnalyticsEventParameters parameters;
    for (const Currency& currency : currencies) {
        const std::string name = "currency_" + LowerEnumName(currency.CurrencyType);
        auto found = std::find_if(parameters.begin(), parameters.end(),
                                  [&name](const auto& entry) { return entry.first == name; });
        // The sum reads the stored value back with std::get<float>, which throws for any other
        // alternative. It therefore depends on Currency::Value being a float; a changed type must
        // be changed here as well.
        if (found == parameters.end())
            parameters.emplace_back(name, currency.Value);
        else
            found->second = std::get<float>(found->second) + currency.Value;
    }
    return parameters;
}

void FirebaseController::LogRoomStart(RoomType room) {
    SaveGameData* data = SaveData();
    if (!data)
        return;
    RoomAnalyticsData& record = data->GetRoomAnalyticsData(room);
    // Starting the same room again replaces its earlier start snapshot. The event below is built
    // from the stored copy, so record and report agree.
    record.StartSnapShot = GetPlayerSnapShot();
    AnalyticsEventParameters parameters = SnapshotToDictionary(record.StartSnapShot);
    parameters.emplace_back("room", LowerEnumName(room));
    AnalyticsLogEvent("room_start_snapshot", parameters);
}

// Fills the end snapshot and play time first, then reports from the record: the achievement, the
// play time, the currency totals, and the parameterless completion events.
void FirebaseController::LogRoomEnd(RoomType room) {
    SaveGameData* data = SaveData();
    if (!data)
        return;
    RoomAnalyticsData& record = data->GetRoomAnalyticsData(room);
    record.EndSnapShot = GetPlayerSnapShot();
    // Narrowed to float for the record, and the same stored value is sent as "time".
    record.RoomPlayTime = static_cast<float>(CurrentRoomSeconds());
    const std::string roomName = LowerEnumName(room);
    LogCompleteAchievement(room);
    AnalyticsLogEvent("room_end_playtime", {{"room", roomName}, {"time", record.RoomPlayTime}});
    // Reads the record of the room that ended, whereas LogCurrency adds to the progression room's
    // record. The totals therefore cover what was collected while this room was the progression
    // room.
    AnalyticsEventParameters collected =
        CurrenciesToDictionary({record.CollectedCurrency.begin(), record.CollectedCurrency.end()});
    collected.emplace_back("room", roomName);
    AnalyticsLogEvent("room_summary_collectedcurrency", collected);
    AnalyticsLogEvent("googleads_room_complete_" + roomName);
    // Both conditions must hold: some room is complete and at least one ad was watched. For Room3
    // the name then ends in "room_complete_room3".
    if (data->HasCompleteAnyRoom() && data->GetTotalAdsWatched() > 0)
        AnalyticsLogEvent("googleads_rewardedad_bought_room_complete_" + roomName);
}

// An interim report in four events: snapshot, currency, purchases and ads. The new snapshot goes
// into the event alone, so the stored start and end snapshots stay as they are.
void FirebaseController::LogRoomCurrent(RoomType room) {
    SaveGameData* data = SaveData();
    if (!data)
        return;
    const RoomAnalyticsData& record = data->GetRoomAnalyticsData(room);
    const std::string roomName = LowerEnumName(room);
    AnalyticsEventParameters snapshot = SnapshotToDictionary(GetPlayerSnapShot());
    snapshot.emplace_back("room", roomName);
    snapshot.emplace_back("time", static_cast<float>(CurrentRoomSeconds()));
    AnalyticsLogEvent("room_current_snapshot", snapshot);
    AnalyticsEventParameters collected =
        CurrenciesToDictionary({record.CollectedCurrency.begin(), record.CollectedCurrency.end()});
    collected.emplace_back("room", roomName);
    AnalyticsLogEvent("room_current_collectedcurrency", collected);
    AnalyticsEventParameters bought = PurchasedItemsToDictionary(record.PurchasedItemData);
    bought.emplace_back("room", roomName);
    // Counts every purchase, repeats included: two of one item and one of another give two
    // "product_" entries and a count of 3.
    bought.emplace_back("count", static_cast<int>(record.PurchasedItemData.size()));
    AnalyticsLogEvent("room_current_iapbought", bought);
    AnalyticsEventParameters watched = WatchedAdsToDictionary(record.WatchedAdData);
    watched.emplace_back("room", roomName);
    // The number of all watched ads, while the "ad_" entries above split it by kind.
    watched.emplace_back("count", static_cast<int>(record.WatchedAdData.size()));
    AnalyticsLogEvent("room_current_watchedads", watched);
}

void FirebaseController::LogBoughtIAP(ShopItemType item, RoomType room, bool realMoney) {
    // The purchase is booked to the progression room, whereas the event below names the caller's
    // room. A save is requested only if there was a record to change; the event is sent either
    // way.
    if (RoomAnalyticsData* record = ProgressionRecord()) {
        record->PurchasedItemData.push_back(item);
        SaveGameController::RequestSave(false);
    }
    AnalyticsLogEvent("iap_bought", {{"product_id", LowerEnumName(item)},
                                     {"room", LowerEnumName(room)},
                                     {"real_money_product", BoolText(realMoney)}});
    AnalyticsLogEvent("googleads_iap_bought");
    // The numbered real-money event needs the catalogue's real-money flags of every item
    // bought so far; it is sent once the shop catalogue can answer that.
}

void FirebaseController::LogRewardedAdBought(CurrencyType currency, std::int64_t amount, int tier) {
    // Recorded before the total is read at the end, so that a total drawn from these records
    // includes this ad.
    if (RoomAnalyticsData* record = ProgressionRecord()) {
        RewardedAdData ad;
        ad.IsCurrencyRewardType = true;
        ad.CurrencyRewardType = currency;
        ad.BuffRewardType = BuffType::None;
        // The record holds a float, which rounds whole numbers above 16777216; the event sends the
        // amount as the exact 64-bit value.
        ad.RewardValue = static_cast<float>(amount);
        record->WatchedAdData.push_back(ad);
    }
    AnalyticsLogEvent("rewardedad_bought", {{"ad_type", LowerEnumName(currency)},
                                            {"ad_level", std::to_string(tier)},
                                            {"ad_reward_value", amount},
                                            {"room", ProgressionRoomName()}});
    AnalyticsLogEvent("googleads_rewardedad_bought");
    const SaveGameData* data = SaveData();
    // Without save data the count is 0, which LogNumbered ignores. Totals from 1 to 15 send a
    // numbered event, later ads just the plain one.
    LogNumbered("googleads_rewardedad_bought_%d", data ? data->GetTotalAdsWatched() : 0);
}

void FirebaseController::LogRewardedAdBought(BuffType buff) {
    if (RoomAnalyticsData* record = ProgressionRecord()) {
        RewardedAdData ad;
        // The flag makes WatchedAdsToDictionary read the buff field; the currency is None and
        // RewardValue keeps its default, as a buff has no amount.
        ad.IsCurrencyRewardType = false;
        ad.CurrencyRewardType = CurrencyType::None;
        ad.BuffRewardType = buff;
        record->WatchedAdData.push_back(ad);
    }
    AnalyticsLogEvent("rewardedad_bought",
                      {{"ad_type", LowerEnumName(buff)}, {"room", ProgressionRoomName()}});
    AnalyticsLogEvent("googleads_rewardedad_bought");
    const SaveGameData* data = SaveData();
    LogNumbered("googleads_rewardedad_bought_%d", data ? data->GetTotalAdsWatched() : 0);
}

void FirebaseController::LogCurrency(const std::vector<Currency>& currencies) {
    // Amounts are merged by currency first, so the entries 5 and 3 of one type and 2 of another
    // send two events, 8 and 2, instead of three.
    std::vector<std::pair<CurrencyType, float>> totals;
    for (const Currency& currency : currencies) {
        auto found = std::find_if(totals.begin(), totals.end(), [&currency](const auto& total) {
            return total.first == currency.CurrencyType;
        });
        if (found == totals.end())
            totals.emplace_back(currency.CurrencyType, currency.Value);
        else
            found->second += currency.Value;
    }
    const WorldData* world = SaveGameController::SavedWorld();
    const RoomType room = world ? world->ProgressionRoom : RoomType::Room0;
    // A total of zero or less, such as 5 and -5, is dropped by the amount test in the overload
    // called here.
    for (const auto& [type, amount] : totals)
        LogCurrency(type, amount, room);
}

void FirebaseController::LogCurrency(CurrencyType currency, float amount, RoomType room) {
    // Zero and negative amounts change neither the record nor the reports, so spending cannot
    // reduce the collected totals.
    if (amount <= 0.0f)
        return;
    if (RoomAnalyticsData* record = ProgressionRecord()) {
        auto found =
            std::find_if(record->CollectedCurrency.begin(), record->CollectedCurrency.end(),
                         [currency](const Currency& entry) { return entry.CurrencyType == currency; });
        // The record keeps one entry per currency: the first 10 creates it and a further 5 raises
        // it to 15. Unlike LogBoughtIAP, no save is requested, so the new total waits for the next
        // save made elsewhere.
        if (found == record->CollectedCurrency.end()) {
            Currency entry;
            entry.CurrencyType = currency;
            entry.Value = amount;
            record->CollectedCurrency.push_back(entry);
        } else {
            found->Value += amount;
        }
    }
    // Sends the amount of this call, not the running total kept in the record, and names the
    // caller's room.
    AnalyticsLogEvent("player_collected_currency", {{"currency_type", LowerEnumName(currency)},
                                                    {"currency_amount", amount},
                                                    {"room", LowerEnumName(room)}});
}
