// The services' files in the data folder: the remote configuration cache, the settings and the
// account, each read from the same bytes as a damaged or hostile folder would hold them.
#include <memory>

#include "fuzz/FuzzSupport.h"
#include "platform/PersistentId.h"
#include "platform/RemoteConfig.h"
#include "platform/RemoteConfigSource.h"
#include "platform/ServicePaths.h"
#include "platform/ServiceSettings.h"
#include "platform/ServicesCore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    fuzz::WriteDataFile("services/remote_cache.json", text);
    fuzz::WriteDataFile("services/settings.json", text);
    fuzz::WriteDataFile("services/account.json", text);

    const platform::ServicesCore core;
    const platform::RemoteConfig config(core, std::make_unique<platform::LocalRemoteConfigSource>(
                                                  platform::ServicePaths::BundledRemoteConfig(),
                                                  platform::ServicePaths::RemoteSource()));
    for (const std::string& key : config.Keys()) {
        config.GetString(key, "");
        config.GetLong(key, 0);
        config.GetDouble(key, 0.0);
        config.GetBool(key, false);
    }
    const platform::ServiceSettings settings = platform::ServiceSettings::LoadFromDataFolder();
    settings.Mode();
    platform::ReadOrCreateId(platform::ServicePaths::Account(), "playerId");
    return 0;
}
