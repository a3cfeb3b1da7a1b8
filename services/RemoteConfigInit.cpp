// The start-up of the remote configuration client: services, anonymous sign-in, the fetch and
// the decision whether the remote data replaces the built-in tables.
#include "devtools/logging/Debug.h"
#include "engine/core/Time.h"
#include "engine/util/DeviceInfo.h"
#include "engine/util/Preferences.h"
#include "foundation/loading/LoadSceneController.h"
#include "platform/Services.h"
#include "services/RemoteConfigApply.h"
#include "services/RemoteConfigController.h"
#include "services/RemoteConfigStatusField.h"
#include "services/UIPrivacyController.h"
#include "ui/UIConfirm.h"
#include "ui/UIController.h"

// The task is handed to the routine and returned too, so the caller waits for the Succeed at the
// end of InitRoutine. No path there fails it: a failed service start is logged and the start-up
// goes on.
platform::Task<> RemoteConfigController::Init() {
    platform::Task<> done;
    StartRoutine(InitRoutine(done));
    return done;
}

// With live update on and the services ready, the task succeeds before any data is applied, and
// nothing is fetched here. _dataInitialized is then still false, and StepStartUpTimeOut takes over
// from Update.
engine::Routine RemoteConfigController::InitRoutine(platform::Task<> done) {
    RegisterRemoteConfigStatusField();
    _clientVersion = engine::Preferences::GetString(LocalVersionKey, "N/A");
    // Only the loading scene has a loading screen to show the version on.
    if (LoadSceneController* loading = LoadSceneController::Instance()) {
        loading->UpdateVersion(_clientVersion);
    }
    // Cleared together so that a repeated Init goes through the whole start-up again.
    // StepStartUpTimeOut stops as soon as either _dataInitialized or _connectionIsTimeOut is true.
    _dataInitialized = false;
    _servicesReady = false;
    _connectionIsTimeOut = false;
    _timeOutTimer = _timeOutBuffer;
    // Registered before anything can fail, so a later fetch always reaches the data.
    ListenToFetchCompleted();
    bool initializationFailed = false;
    // The pending flag is shared with StartInitialization, so the timers in Update cannot start a
    // second initialisation while this one is awaited.
    if (platform::Services::Get().remoteConfig().CheckForInternetConnection() && !initializationPending_) {
        initializationPending_ = true;
        const platform::Task<> ready = InitializeRemoteConfigAsync();
        co_await ready;
        initializationPending_ = false;
        if (ready.Failed()) {
            Debug::LogWarning("[Remote Config] Services not ready: " + ready.Error().message);
            initializationFailed = true;
        }
    }
    // Without live update no fetch will follow, because FetchUpdate returns early, so the values
    // at hand are applied now.
    if (!_enableLiveUpdate) {
        CheckAndApplyUpdatedGameSettings();
    } else if (initializationFailed) {
        // As if the start-up time-out had run out offline: the cached or built-in data now.
        CheckAndApplyUpdatedGameSettings();
        _timeOutTimer = 0.0f;
        _connectionIsTimeOut = true;
    }
    done.Succeed({});
}

void RemoteConfigController::Update() {
    const float deltaTime = engine::Time::DeltaTime();
    StepLiveUpdate(deltaTime);
    StepStartUpTimeOut(deltaTime);
}

// Checks for new data at a fixed interval, but only after the first data is in. With an interval
// of 30, the first frame that brings the timer above 30 seconds triggers the check, and the timer
// restarts from zero.
void RemoteConfigController::StepLiveUpdate(float deltaTime) {
    if (!_enableLiveUpdate || !_dataInitialized)
        return;
    _checkVersionTimer += deltaTime;
    if (_checkVersionTimer <= _checkVersionInterval)
        return;
    _checkVersionTimer = 0.0f;
    if (!WithInternet()) {
        // The next check online initialises again.
        _servicesReady = false;
        return;
    }
    if (!_servicesReady && platform::Services::Get().remoteConfig().CheckForInternetConnection())
        StartInitialization(true);
    else
        FetchUpdate();
}

// Counts down while no data has been applied. Offline, the cached or built-in data is applied and
// the countdown ends. Online, a fetch is started and the timer is set again, so with a buffer of 3
// seconds the attempt repeats about every 3 seconds until data arrives.
void RemoteConfigController::StepStartUpTimeOut(float deltaTime) {
    if (_connectionIsTimeOut || _dataInitialized)
        return;
    _timeOutTimer -= deltaTime;
    if (_timeOutTimer >= 0.0f)
        return;
    if (!WithInternet()) {
        CheckAndApplyUpdatedGameSettings();
        _timeOutTimer = 0.0f;
        _connectionIsTimeOut = true;
        return;
    }
    if (!_servicesReady && platform::Services::Get().remoteConfig().CheckForInternetConnection())
        StartInitialization(true);
    else
        FetchUpdate();
    _connectionIsTimeOut = false;
    _timeOutTimer = _timeOutBuffer;
}

// A call during a running initialisation is dropped together with its fetchAfter; it is not
// queued. The timers in Update ask again later.
void RemoteConfigController::StartInitialization(bool fetchAfter) {
    if (initializationPending_)
        return;
    initializationPending_ = true;
    StartRoutine(InitializeThenFetchRoutine(fetchAfter));
}

engine::Routine RemoteConfigController::InitializeThenFetchRoutine(bool fetchAfter) {
    const platform::Task<> ready = InitializeRemoteConfigAsync();
    co_await ready;
    initializationPending_ = false;
    if (ready.Failed())
        Debug::LogWarning("[Remote Config] Services not ready: " + ready.Error().message);
    // The fetch goes out even after a failed initialisation, which may have failed only at the
    // sign-in that the remote configuration does not need.
    if (fetchAfter)
        FetchUpdate();
}

platform::Task<> RemoteConfigController::InitializeRemoteConfigAsync() {
    platform::Task<> done;
    StartRoutine(InitializeServicesRoutine(done));
    return done;
}

// Each way out must complete the task. A path that left it open would keep the awaiting routine
// suspended and initializationPending_ true, which blocks later initialisations.
engine::Routine RemoteConfigController::InitializeServicesRoutine(platform::Task<> done) {
    platform::Services& services = platform::Services::Get();
    const platform::Task<> initialized = services.core().Initialize();
    co_await initialized;
    if (initialized.Failed()) {
        done.Fail(initialized.Error());
        co_return;
    }
    // Signing in makes the player's persistent id: only once the age gate allows identifiers.
    // The remote configuration needs no account.
    if (!services.auth().IsSignedIn() && UIPrivacyController::IdentifiersAllowed()) {
        const platform::Task<> signedIn = services.auth().SignInAnonymously();
        co_await signedIn;
        if (signedIn.Failed()) {
            done.Fail(signedIn.Error());
            co_return;
        }
    }
    // Ready does not mean signed in: where identifiers are not allowed, the sign-in is skipped and
    // this line is still reached.
    _servicesReady = true;
    done.Succeed({});
}

void RemoteConfigController::OnPrivacyAnswered() {
    if (!UIPrivacyController::IdentifiersAllowed() || signInPending_)
        return;
    if (platform::Services::IsRunning() && platform::Services::Get().auth().IsSignedIn())
        return;
    signInPending_ = true;
    StartRoutine(SignInRoutine());
}

// Signs in once the age gate allows it, initialising the core first if start-up has not done so.
// signInPending_ is cleared on failure as well, so a later OnPrivacyAnswered can try again.
engine::Routine RemoteConfigController::SignInRoutine() {
    platform::Services& services = platform::Services::Get();
    if (!services.core().IsInitialized()) {
        const platform::Task<> initialized = services.core().Initialize();
        co_await initialized;
        if (initialized.Failed()) {
            signInPending_ = false;
            co_return;
        }
    }
    const platform::Task<> signedIn = services.auth().SignInAnonymously();
    co_await signedIn;
    signInPending_ = false;
    if (signedIn.Failed()) {
        Debug::LogWarning("[Remote Config] Sign-in failed: " + signedIn.Error().message);
        co_return;
    }
    _servicesReady = true;
    SetupCloudSaveDictionary();
    CheckCurrencySyncOnCloud();
}

// The previous listener is removed first, so running Init again does not make one fetch apply the
// data twice. The callback keeps a Ref and checks it at each notification instead of relying on a
// raw pointer.
void RemoteConfigController::ListenToFetchCompleted() {
    platform::RemoteConfig& remoteConfig = platform::Services::Get().remoteConfig();
    remoteConfig.FetchCompleted.Remove(fetchCompletedListener_);
    fetchCompletedListener_ = remoteConfig.FetchCompleted.Add(
        [self = engine::Ref<RemoteConfigController>(this)](const platform::FetchResponse&) {
            if (RemoteConfigController* client = self.Get()) {
                client->ApplyRemoteSettings();
            }
        });
}

// Only starts the fetch. The result comes back through FetchCompleted, which leads to
// ApplyRemoteSettings and from there to CheckAndApplyUpdatedGameSettings.
void RemoteConfigController::FetchUpdate() {
    if (!_enableLiveUpdate) {
        return;
    }
    Debug::Log("[Remote Config] Fetching Update....");
    platform::Services::Get().remoteConfig().FetchConfigs();
}

void RemoteConfigController::ApplyRemoteSettings() {
    if (_enableLiveUpdate) {
        CheckAndApplyUpdatedGameSettings();
    }
}

// Loads at once outside the game scene, or when the remote version is the default. In game, a
// different version only leads to an offer: cloud "12" against local "11" offers a reload, while
// "12" against "12" changes nothing. Both branches set _dataInitialized, which ends the start-up
// countdown.
void RemoteConfigController::CheckAndApplyUpdatedGameSettings() {
    const std::string cloud =
        platform::Services::Get().remoteConfig().GetString(LocalVersionKey, kDefaultVersion);
    const std::string local = engine::Preferences::GetString(LocalVersionKey, kDefaultVersion);
    if (cloud == kDefaultVersion || !playerInGame) {
        LoadAndSaveSettingJSONString();
    } else {
        // A first decision in game: the data in use stays this run's, so the start-up
        // time-out does not fetch again every few seconds.
        _dataInitialized = true;
        if (!WithInternet()) {
            return;
        }
        if (cloud != local) {
            OfferReload(cloud);
        }
    }
    // Only the loading scene has a loading screen to show the version on.
    if (LoadSceneController* loading = LoadSceneController::Instance()) {
        loading->UpdateVersion(_clientVersion);
    }
}

void RemoteConfigController::LoadAndSaveSettingJSONString() {
    platform::RemoteConfig& remoteConfig = platform::Services::Get().remoteConfig();
    const FunctionRemoteValues remote([&remoteConfig](std::string_view key, std::string_view defaultValue) {
        return remoteConfig.GetString(key, defaultValue);
    });
    const RemoteDataApplyResult result = RemoteConfigApply::LoadAndSaveSettingJSONString(remote);
    // Values whose tables were refused stay out of the cache, so a later start (offline too)
    // goes back to what was last accepted instead of refusing them again.
    if (result.cloudVersion == kDefaultVersion || result.remoteTablesApplied) {
        remoteConfig.KeepForLaterRuns();
    }
    _cloudVersion = result.cloudVersion;
    _clientVersion = result.clientVersion;
    // Set even when the remote tables were refused: the decision has been made, and the start-up
    // time-out must not go on fetching.
    _dataInitialized = true;
}

// Applies nothing itself. Without a confirm panel the new version is only logged, and the data in
// use stays.
void RemoteConfigController::OfferReload(const std::string& cloudVersion) {
    UIController* panels = UIController::Instance();
    UIConfirm* confirm = panels ? panels->GetUIConfirm() : nullptr;
    if (!confirm) {
        Debug::Log("[Remote Config] New data version " + cloudVersion + " is applied at the next start");
        return;
    }
    Debug::Log("[Remote Config] New data version " + cloudVersion + ": the reload is offered");
    confirm->RealTimeReloadGame();
}

// Storing "N/A" makes the next in-game comparison see a difference from the remote version, so a
// reload can be offered again.
void RemoteConfigController::ResetClientVersion() {
    engine::Preferences::SetString(LocalVersionKey, "N/A");
    _clientVersion = engine::Preferences::GetString(LocalVersionKey);
}

// Reads the stored preference and not _clientVersion, so it works without an instance.
std::string RemoteConfigController::GetClientVersion() {
    return engine::Preferences::GetString(LocalVersionKey, "N/A");
}

// Tells only whether the device reports a network, not whether the services answer;
// CheckForInternetConnection is asked separately before an initialisation.
bool RemoteConfigController::WithInternet() {
    return engine::Device::Info().reachability != engine::NetworkReachability::NotReachable;
}

// Empty while the services are not ready, which includes the time after a live update check found
// the device offline and cleared _servicesReady.
std::string RemoteConfigController::GetServicesPlayerID() const {
    if (!_servicesReady) {
        return {};
    }
    return platform::Services::Get().auth().PlayerId();
}
