#pragma once

#include <filesystem>

namespace platform {

// The files the local services keep under the data folder, so that state survives a restart
// and a tester can look at or replace it.
struct ServicePaths {
    static std::filesystem::path Folder();  // DataFolder/services, created on demand
    static std::filesystem::path Settings() { return Folder() / "settings.json"; }
    static std::filesystem::path RemoteSource() { return Folder() / "remote_source.json"; }
    static std::filesystem::path RemoteCache() { return Folder() / "remote_cache.json"; }
    static std::filesystem::path Account() { return Folder() / "account.json"; }
    static std::filesystem::path CloudSave() { return Folder() / "cloud_save.json"; }
    static std::filesystem::path Balances() { return Folder() / "balances.json"; }
    static std::filesystem::path AnalyticsLog() { return Folder() / "analytics.jsonl"; }
    static std::filesystem::path Device() { return Folder() / "device.json"; }
    // The bundled remote values: content/remote/remote_config.json.
    static std::filesystem::path BundledRemoteConfig();
};

}  // namespace platform
