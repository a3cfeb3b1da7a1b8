#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "economy/data/Currency.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/Json.h"
#include "platform/Task.h"

// The remote configuration and cloud-save client.
class RemoteConfigController : public engine::Singleton<RemoteConfigController> {
    HOPLIN_COMPONENT(RemoteConfigController)
public:
    // The kinds of progress that are cloud-saved, each under its own key.
    enum class CloudSaveType : int {
        All = 0,
        Currency = 1,
        PlayerUpgrade = 2,
        PrototypeUpgrade = 3,
        FarmUpgrade = 4,
        ProgressionRoom = 5,
        CompletedMission = 6,
        PurchasedItem = 7,
        Inventory = 8,
        FirebaseID = 9,
    };
    HOPLIN_NESTED_ENUM(CloudSaveType, All, Currency, PlayerUpgrade, PrototypeUpgrade, FarmUpgrade,
                       ProgressionRoom, CompletedMission, PurchasedItem, Inventory, FirebaseID)

    // The preference that keeps the version of the data the data assets were last loaded from.
    static constexpr const char* LocalVersionKey = "ConfigVersion";
    // The remote version that keeps the built-in tables.
    static constexpr const char* kDefaultVersion = "default";

    // Editor-set fields.
    bool _enableLiveUpdate = false;
    float _checkVersionInterval = 30.0f;
    bool _enableCloudSave = false;
    bool _enableServicesAnalytics = false;
    float _timeOutBuffer = 3.0f;

    template <class V>
    void Fields(V& v) {
        v("_enableLiveUpdate", _enableLiveUpdate);
        v("_checkVersionInterval", _checkVersionInterval);
        v("_enableCloudSave", _enableCloudSave);
        v("_enableServicesAnalytics", _enableServicesAnalytics);
        v("_timeOutBuffer", _timeOutBuffer);
    }

    // Start-up (RemoteConfigInit.cpp). Init prepares a start-up run and, without live update,
    // applies the cached or default values at once; it is awaited by the loading screen.
    platform::Task<> Init();
    // The live update every _checkVersionInterval seconds once the data is in, and the start-up
    // time-out that applies the cached data when the device stays offline.
    void Update() override;
    // The age gate was answered (or was answered before): where identifiers are allowed the
    // player is signed in now, and the cloud copies follow.
    void OnPrivacyAnswered();
    // Initialises the services suite and signs in anonymously when not yet signed in.
    platform::Task<> InitializeRemoteConfigAsync();
    void FetchUpdate();
    // The handler of the remote configuration's fetch-completed notification.
    void ApplyRemoteSettings();
    void CheckAndApplyUpdatedGameSettings();
    // Loads the remote data into the data assets (or keeps the built-in tables for the default
    // version), sets or checks the data checksum, and sets the loading screen's asset progress
    // to 1.
    void LoadAndSaveSettingJSONString();
    void ResetClientVersion();
    static std::string GetClientVersion();
    void SetPlayerInGame(bool inGame) { playerInGame = inGame; }
    bool PlayerInGame() const { return playerInGame; }
    bool ServicesReady() const { return _servicesReady; }
    bool DataInitialized() const { return _dataInitialized; }
    static bool WithInternet();
    std::string GetServicesPlayerID() const;
    const std::string& CloudVersion() const { return _cloudVersion; }
    const std::string& ClientVersion() const { return _clientVersion; }

    // The one way to ask for a cloud save of a kind of progress (RemoteConfigCloudSave.cpp).
    // Only heard while the online services are ready, signed in and cloud save is enabled;
    // otherwise nothing happens and nothing is queued. Requests gather into one batch, written
    // _delaySeconds after the latest request.
    void RequestSaveCloud(CloudSaveType kind);

    // For callers that may run before the controller exists.
    static void RequestSaveCloudIfPresent(CloudSaveType kind);

    // Builds the map from kind to cloud key and value (the live save data for the lists and
    // records; the progression room and the analytics id as they stand now).
    void SetupCloudSaveDictionary();
    // Sets every currency's cloud balance from the save data, one after another; marks the
    // balances synced once all are set.
    void CheckCurrencySyncOnCloud();

    // Writes one batch; dropped offline or before the services are ready: the balances that
    // changed since they were last written, and the JSON of every other requested kind under its
    // key. A write counts as sent only once the store confirms it; the batch's completion is
    // logged when its last write has ended.
    void PerformBatchSave(const std::set<CloudSaveType>& kinds);
    // Sets one currency's cloud balance; the value counts as sent once the store confirms it.
    void CloudSave_SetPlayerCurrency(const Currency& currency);
    // Overwrites one cloud-save entry. Only the key and the size are logged, never the value.
    void ForceSaveObjectData(const std::string& key, const engine::Json& value);
    const std::set<CloudSaveType>& PendingSaves() const { return _pendingSaves; }
    // The cloud key of a kind in the map; empty when the map has none.
    std::string CloudKeyOf(CloudSaveType kind) const;
    // The kind's value as it would be written now; null when the map has none.
    engine::Json CloudValueOf(CloudSaveType kind) const;

    // Seconds from the latest request to the batch.
    float _delaySeconds = 2.0f;
    // A stream of requests postpones the batch at most this long after the first one.
    float _maxBatchWaitSeconds = 10.0f;
    // The balance last confirmed per currency (type and value only); not stored, so the first
    // batch of a run sends every balance.
    std::vector<Currency> LastCurrencySaveValue;

private:
    bool IsCloudSaveAvailable() const;
    engine::Routine InitRoutine(platform::Task<> done);
    engine::Routine DelayedSaveRoutine();
    engine::Routine CurrencySyncRoutine();
    void RememberSentBalance(const Currency& currency);
    void SaveChangedCurrencies();
    engine::Routine InitializeServicesRoutine(platform::Task<> done);
    // At most one initialisation at a time; `fetchAfter` fetches once it is done.
    void StartInitialization(bool fetchAfter);
    engine::Routine InitializeThenFetchRoutine(bool fetchAfter);
    engine::Routine SignInRoutine();
    void StepLiveUpdate(float deltaTime);
    void OfferReload(const std::string& cloudVersion);
    void StepStartUpTimeOut(float deltaTime);
    void ListenToFetchCompleted();

    std::string _cloudVersion = "N/A";
    std::string _clientVersion = "N/A";
    // True while the game scene is being played: new remote data then asks for a reload
    // instead of being applied at once.
    bool playerInGame = false;
    bool _servicesReady = false;
    bool _connectionIsTimeOut = false;
    bool _dataInitialized = false;
    float _checkVersionTimer = 0.0f;
    float _timeOutTimer = 0.0f;
    int fetchCompletedListener_ = 0;
    bool initializationPending_ = false;
    bool signInPending_ = false;
    struct CloudEntry {
        std::string key;
        std::function<engine::Json()> value;
    };
    std::map<CloudSaveType, CloudEntry> _cloudSaveTypeDictionary;
    std::set<CloudSaveType> _pendingSaves;
    engine::RoutineHandle _delayedSaveTimer;
    float sinceLastRequest_ = 0.0f;
    float sinceFirstRequest_ = 0.0f;
};
