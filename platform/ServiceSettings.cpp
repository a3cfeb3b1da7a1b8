/*
 * Reads and writes the settings as JSON and turns the mode's text into a value that code can
 * switch on.
 */
#include "platform/ServiceSettings.h"

#include "engine/reflect/JsonSerialize.h"
#include "engine/util/Log.h"
#include "platform/JsonFile.h"
#include "platform/ServicePaths.h"

namespace platform {

ServiceMode ServiceSettings::Mode() const {
    // Matching is case-sensitive, so "Http" is unknown, and each call warns about it again.
    if (const std::optional<ServiceMode> mode = ParseServiceMode(services))
        return *mode;
    engine::Log::Warning("Services: unknown mode '" + services +
                         "'; using local (choose local, offline or http)");
    return ServiceMode::Local;
}

ServiceSettings ServiceSettings::Load(const std::filesystem::path& path) {
    ServiceSettings settings;
    // The object already holds the defaults, which are returned unchanged when no JSON object
    // could be read.
    if (const std::optional<engine::Json> json = ReadJsonObjectFile(path))
        engine::FromJson(*json, settings);
    return settings;
}

ServiceSettings ServiceSettings::LoadFromDataFolder() {
    return Load(ServicePaths::Settings());
}

bool ServiceSettings::Save(const std::filesystem::path& path) const {
    return WriteJsonFile(path, engine::ToJson(*this));
}

}  // namespace platform
