/*
 * Reports which data version is in play and where it came from, as a status field whose text is
 * worked out by a callback from the asset and remote configuration state.
 */
#include "services/RemoteConfigStatusField.h"

#include <string>

#include "engine/runtime/Application.h"
#include "foundation/assets/AssetController.h"
#include "platform/Services.h"

namespace {

std::string RemoteConfigStatusText() {
    const AssetController* assets = AssetController::Instance();
    const std::string version =
        assets ? assets->DataVersion() : std::string(AssetController::kBuiltInDataVersion);
    // The origin is asked only for a version other than the built-in one, and only while the
    // services run.
    if (version == AssetController::kBuiltInDataVersion || !platform::Services::IsRunning())
        return "default:builtin";
    switch (platform::Services::Get().remoteConfig().Origin()) {
        case platform::ConfigOrigin::Remote:
            return version + ":live";
        case platform::ConfigOrigin::Cached:
            return version + ":cached";
        case platform::ConfigOrigin::Default:
            break;
    }
    return version + ":builtin";
}

}  // namespace

// Remembers the application it registered with, so repeated Init calls add the field once, while a
// new application gets its own.
void RegisterRemoteConfigStatusField() {
    static const engine::Application* registeredWith = nullptr;
    engine::Application* application = engine::Application::Current();
    if (!application || application == registeredWith)
        return;
    registeredWith = application;
    application->AddStatusField("config", RemoteConfigStatusText);
}
