#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "economy/data/Currency.h"
#include "economy/data/CurrencyTypes.h"
#include "economy/data/InAppPurchaseTypes.h"
#include "economy/data/MissionTypes.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Singleton.h"
#include "foundation/data/BuffTypes.h"
#include "foundation/data/HoplinGameDataKeys.h"
#include "foundation/data/RoomSaveData.h"
#include "platform/Analytics.h"
#include "services/Analytics/AnalyticsParameters.h"
#include "services/data/PlayerSnapshotData.h"
#include "world/data/RoomTypes.h"

// The analytics controller: the gateway to the analytics SDK. It waits for the SDK's readiness
// check and for the player's answer to the age gate, keeps the user id of the save data, sends
// one event per game event within the SDK's limits, and keeps the per-room analytics records.
//
// Consent: until the age gate is answered nothing is sent; events wait (parameterless ones in
// the SDK queue, the others in a consent queue) and go out in their order once it is. Players
// under thirteen and players who refused the use of personal data are never given the
// persistent user id. A failing SDK call is logged and swallowed, so reporting never breaks
// the game road that reports.
class FirebaseController : public engine::Singleton<FirebaseController> {
    HOPLIN_COMPONENT(FirebaseController)
public:
    using RoomType = RoomTypes::RoomType;
    using CurrencyType = CurrencyTypes::CurrencyType;
    using BuffType = BuffTypes::BuffType;
    using ShopItemType = InAppPurchaseTypes::ShopItemType;
    using MissionIDType = MissionTypes::MissionIDType;
    using Keys = HoplinGameDataKeys;

    // Writes every sent event to the log.
    bool _enableDebug = false;
    // The play days reported as retention milestones.
    std::vector<int> _milestoneDays{1, 2, 3, 5, 7, 10, 15, 30};

    template <class V>
    void Fields(V& v) {
        v("_enableDebug", _enableDebug);
        v("_milestoneDays", _milestoneDays);
    }

    void Awake() override;
    void Update() override;

    // The SDK's readiness check answered (on a worker thread); the rest runs on the main thread.
    void OnDependencyCheck(const platform::DependencyCheckResult& result);
    // The check succeeded. Safe from any thread.
    void OnAnalyticsReady();
    bool IsReady() const { return ready_; }

    // Start-up and user id.
    const std::string& UserID() const { return _userId; }
    std::string AnalyticsSetup();
    std::string AnalyticsGetOrGenerateUserID();
    void AnalyticsSetUserID(const std::string& id);
    void AnalyticsSetUserProperty(const std::string& name, const std::string& value);

    // Generic loggers.
    void AnalyticsLogEvent(const std::string& name);
    void AnalyticsLogEvent(const std::string& name, const std::string& parameterName, AnalyticsValue value);
    void AnalyticsLogEvent(const std::string& name, const AnalyticsEventParameters& parameters);

    // Game events.
    void LogDayRetention(int day);
    void LogPlayerUpgrade(Keys::PlayerUpgradeType upgrade, int level);
    void LogPlayerUpgrade(Keys::PrototypeLabUpgradeType upgrade, int level);
    void LogPlayerUpgrade(Keys::FarmUpgradeType upgrade, int level);
    void LogSelectContent(const std::string& contentType, const std::string& itemId);
    void LogSelectContent(const std::string& contentType);
    void LogMission(MissionIDType mission, RoomType room, double seconds);
    void LogLevelEnd(MissionIDType mission);
    void LogLevelStart(MissionIDType mission);
    void LogRoom(const RoomSaveData& room, double seconds);
    void LogRoomStart(RoomType room);
    void LogRoomEnd(RoomType room);
    void LogRoomCurrent(RoomType room);
    void LogBoughtIAP(ShopItemType item, RoomType room, bool realMoney);
    void LogSpendVirtualCurrency(ShopItemType item, const Currency& price);
    void LogResetGame(std::string_view oldId, std::string_view newId);
    void LogRoomSecret(Keys::IDType rewardPack);
    void LogCompleteAchievement(RoomType room);
    void LogCompleteAchievement(Keys::IDType rewardPack);
    void LogRewardedAdBought(CurrencyType currency, std::int64_t amount, int tier);
    void LogRewardedAdBought(BuffType buff);
    void LogRewardedAdImpression(CurrencyType currency, std::int64_t amount, int tier);
    void LogRewardedAdImpression(BuffType buff);
    void LogRewardedAdTotal();
    void LogCurrency(const std::vector<Currency>& currencies);
    void LogCurrency(CurrencyType currency, float amount, RoomType room);
    void LogEliteKilled(Keys::EnemyPackDataIDType pack, float seconds, RoomType room);
    void LogSleepBeam(float seconds);
    void LogGameLaunch();
    void LogGamePlayTime(float seconds);
    void LogPlayerLevel(int level);
    void LogCollectedAcornFarm(float amount, RoomType room);
    void LogTutorialBegin() {}
    void LogTutorialComplete() {}
    void LogSleepBeamActivated() {}

    // The snapshot of the save data now, and its parameters.
    static PlayerSnapshotData GetPlayerSnapShot();
    static AnalyticsEventParameters SnapshotToDictionary(const PlayerSnapshotData& snapshot);
    static AnalyticsEventParameters CurrenciesToDictionary(const std::vector<Currency>& currencies);

    // Events waiting for the age gate's answer.
    std::size_t HeldEventCount() const { return heldEvents_.size(); }
    std::size_t QueuedEventCount() const { return _eventQueue.size(); }

private:
    struct HeldEvent {
        std::string name;
        AnalyticsEventParameters parameters;
        bool parameterless = false;
    };

    // The age gate has been answered: events may leave the game.
    static bool ConsentKnown();
    // The persistent user id may be given to the SDK.
    static bool MayUsePersistentId();
    void StartReadinessCheck();
    void SendParameterless(const std::string& name);
    void SendEvent(const std::string& name, const AnalyticsEventParameters& parameters);
    void SendToSdk(const std::string& name, const std::vector<platform::AnalyticsParameter>& parameters);
    void DrainHeldEvents();
    void LogNumbered(const char* format, int count);
    void LogUpgrade(const std::string& upgradeType, int level);
    static std::string ProgressionRoomName();

    bool ready_ = false;
    bool userIdGiven_ = false;
    std::string _userId;
    std::deque<std::string> _eventQueue;
    std::deque<HeldEvent> heldEvents_;
};
