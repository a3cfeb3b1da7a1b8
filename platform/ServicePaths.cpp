/*
 * Resolves where the service files live, creating the writable folder whenever it is asked for.
 */
#include "platform/ServicePaths.h"

#include <system_error>

#include "engine/util/DataFolder.h"
#include "engine/util/Log.h"

namespace platform {

std::filesystem::path ServicePaths::Folder() {
    const std::filesystem::path folder = engine::DataFolder::Path() / "services";
    // With an error code a filesystem failure does not throw; it is logged and the path is
    // returned all the same.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        engine::Log::Error("Services: cannot create the folder " + folder.string() + ": " + error.message());
    return folder;
}

std::filesystem::path ServicePaths::BundledRemoteConfig() {
    return engine::ContentFolder::Path() / "remote" / "remote_config.json";
}

}  // namespace platform
