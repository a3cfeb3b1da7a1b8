// The start-up of the remote configuration client: services, anonymous sign-in, the fetch and
// the decision whether the remote data replaces the built-in tables.
#include "devtools/logging/Debug.h"
#include "engine/util/DeviceInfo.h"
#include "engine/util/Preferences.h"
#include "foundation/loading/LoadSceneController.h"
#include "platform/Services.h"
#include "services/RemoteConfigApply.h"
#include "services/RemoteConfigController.h"

platform::Task<> RemoteConfigController::Init() {
    platform::Task<> done;
    StartRoutine(InitRoutine(done));
    return done;
}

engine::Routine RemoteConfigController::InitRoutine(platform::Task<> done) {
    _clientVersion = engine::Preferences::GetString(LocalVersionKey, "N/A");
    if (LoadSceneController* loading = LoadSceneController::Instance()) {
        loading->UpdateVersion(_clientVersion);
    }
    _dataInitialized = false;
    _servicesReady = false;
    _connectionIsTimeOut = false;
    _timeOutTimer = _timeOutBuffer;
    if (platform::Services::Get().remoteConfig().CheckForInternetConnection()) {
        const platform::Task<> ready = InitializeRemoteConfigAsync();
        co_await ready;
        if (ready.Failed()) {
            // The cached or built-in values are still applied below, so the start-up never waits
            // for services that did not come up.
            Debug::LogWarning("[Remote Config] Services not ready: " + ready.Error().message);
        }
    }
    ListenToFetchCompleted();
    if (!_enableLiveUpdate) {
        CheckAndApplyUpdatedGameSettings();
    }
    done.Succeed({});
}

platform::Task<> RemoteConfigController::InitializeRemoteConfigAsync() {
    platform::Task<> done;
    StartRoutine(InitializeServicesRoutine(done));
    return done;
}

engine::Routine RemoteConfigController::InitializeServicesRoutine(platform::Task<> done) {
    platform::Services& services = platform::Services::Get();
    const platform::Task<> initialized = services.core().Initialize();
    co_await initialized;
    if (initialized.Failed()) {
        done.Fail(initialized.Error());
        co_return;
    }
    if (!services.auth().IsSignedIn()) {
        const platform::Task<> signedIn = services.auth().SignInAnonymously();
        co_await signedIn;
        if (signedIn.Failed()) {
            done.Fail(signedIn.Error());
            co_return;
        }
    }
    _servicesReady = true;
    done.Succeed({});
}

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

void RemoteConfigController::CheckAndApplyUpdatedGameSettings() {
    const std::string cloud =
        platform::Services::Get().remoteConfig().GetString(LocalVersionKey, kDefaultVersion);
    const std::string local = engine::Preferences::GetString(LocalVersionKey, kDefaultVersion);
    if (cloud == kDefaultVersion || !playerInGame) {
        LoadAndSaveSettingJSONString();
    } else {
        if (!WithInternet()) {
            return;
        }
        if (cloud != local) {
            // The reload confirmation belongs to the panel stack; without one the new data waits
            // for the next start.
            Debug::Log("[Remote Config] New data version " + cloud + " is applied at the next start");
        }
    }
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
    _dataInitialized = true;
}

void RemoteConfigController::ResetClientVersion() {
    engine::Preferences::SetString(LocalVersionKey, "N/A");
    _clientVersion = engine::Preferences::GetString(LocalVersionKey);
}

std::string RemoteConfigController::GetClientVersion() {
    return engine::Preferences::GetString(LocalVersionKey, "N/A");
}

bool RemoteConfigController::WithInternet() {
    return engine::Device::Info().reachability != engine::NetworkReachability::NotReachable;
}

std::string RemoteConfigController::GetServicesPlayerID() const {
    if (!_servicesReady) {
        return {};
    }
    return platform::Services::Get().auth().PlayerId();
}
