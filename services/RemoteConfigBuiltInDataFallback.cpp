// Stands in for the loader of the remote data tables until it is linked into the game: a weak
// definition, so the real one replaces it without any other change. It keeps the built-in
// tables whatever the remote version says, as the loader does for the default version, and so
// the loading screen still completes.
#include "devtools/logging/Debug.h"
#include "engine/util/Preferences.h"
#include "foundation/loading/LoadSceneController.h"
#include "platform/Services.h"
#include "services/RemoteConfigController.h"

__attribute__((weak)) void RemoteConfigController::LoadAndSaveSettingJSONString() {
    const std::string cloud =
        platform::Services::Get().remoteConfig().GetString(LocalVersionKey, kDefaultVersion);
    const std::string client = engine::Preferences::GetString(LocalVersionKey);
    Debug::Log("[Update Game Settings] Cloud Version:[" + cloud + "] Client Version:[" + client + "]");
    if (cloud != kDefaultVersion) {
        Debug::LogWarning("[Update Game Settings] No loader for remote data; the built-in tables stay");
    }
    _cloudVersion = cloud;
    _clientVersion = client;
    _dataInitialized = true;
    if (LoadSceneController* loading = LoadSceneController::Instance()) {
        loading->SetDebugText("Loaded Default Data");
        loading->UpdateLoadAssetProgress(1.0f);
    }
}
