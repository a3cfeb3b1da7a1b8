#pragma once

#include <functional>
#include <string>
#include <string_view>

// The step that applies the remote data (the remote configuration client's
// LoadAndSaveSettingJSONString): with a remote data version other than "default" it rebuilds the
// data tables from the remote texts, then either stores the data checksum in the save data and
// saves at once (online: new data) or checks the stored checksum and raises the save
// controller's hacked flag when it differs (offline: cached data). In every case the loading
// screen's asset progress reaches 1, also when a remote text does not read: the tables in use
// stay then, the error is logged, and neither the version nor the checksum of the refused texts
// is stored.

// The remote values by key, with a default for absent keys; the client passes its remote
// configuration service through this.
class RemoteValues {
public:
    virtual ~RemoteValues() = default;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
};

class FunctionRemoteValues : public RemoteValues {
public:
    using Reader = std::function<std::string(std::string_view key, std::string_view defaultValue)>;
    explicit FunctionRemoteValues(Reader reader) : reader_(std::move(reader)) {}
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return reader_(key, defaultValue);
    }

private:
    Reader reader_;
};

// What the client keeps of a run of the step.
struct RemoteDataApplyResult {
    // The remote "ConfigVersion" ("default" when absent) and the stored one (empty when absent).
    std::string cloudVersion;
    std::string clientVersion;
    // Remote tables replaced the built-in ones.
    bool remoteTablesApplied = false;
    // The device was online, so the data counted as new.
    bool newData = false;
    // Offline, and the stored checksum did not match.
    bool hacked = false;
};

namespace RemoteConfigApply {

inline constexpr const char* kLocalVersionKey = "ConfigVersion";

RemoteDataApplyResult LoadAndSaveSettingJSONString(const RemoteValues& remote);

}  // namespace RemoteConfigApply
