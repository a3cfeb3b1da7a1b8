#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Json.h"
#include "platform/Authentication.h"
#include "platform/CallLog.h"
#include "platform/MainThreadTimers.h"
#include "platform/OutcomeScript.h"
#include "platform/PlayerStore.h"
#include "platform/Task.h"

namespace platform {

// The signed-in player's cloud save: JSON values by key, kept in services/cloud_save.json.
// Every call needs a signed-in player and a connection (else an Other error). A key must be 1
// to 255 characters of letters, digits, '-' and '_', and a value at most 5 MiB of JSON text;
// anything else is a Validation error. Rate-limit errors come only from a script.
class CloudSave {
public:
    struct Scripts {
        OutcomeScript save;
        OutcomeScript remove;
        OutcomeScript listKeys;
        OutcomeScript load;
    };
    static constexpr double kUsualLatencySeconds = 0.05;
    static constexpr std::size_t kMaxKeyLength = 255;
    static constexpr std::size_t kMaxValueBytes = 5 * 1024 * 1024;

    explicit CloudSave(const Authentication& auth);

    // Overwrites whatever the key held.
    Task<> Save(const std::string& key, const engine::Json& value);
    // Deleting a key that is not stored succeeds.
    Task<> Delete(const std::string& key);
    // In the order the keys were first saved.
    Task<std::vector<std::string>> ListKeys();
    // Nothing for a key that is not stored.
    Task<std::optional<engine::Json>> Load(const std::string& key);

    Scripts& Script() { return scripts_; }
    CallLog& Calls() { return calls_; }

private:
    ServiceError CheckAccountAndKey(const std::string& key) const;
    engine::Json& PlayerValues();

    const Authentication& auth_;
    PlayerStore store_;
    Scripts scripts_;
    CallLog calls_;
    MainThreadTimers timers_;
};

}  // namespace platform
