/*
 * Stores, deletes, lists and loads JSON values for the signed-in player. Each public call records
 * itself, then gives RunScripted a body that checks the account, touches that player's values and
 * settles the task. The two calls that change values also save the store before they report
 * success.
 */
#include "platform/CloudSave.h"

#include "platform/Identifiers.h"
#include "platform/ScriptedCall.h"
#include "platform/ServicePaths.h"

namespace platform {
CloudSave::CloudSave(const Authentication& auth) : auth_(auth), store_(ServicePaths::CloudSave()) {}

ServiceError CloudSave::CheckAccountAndKey(const std::string& key) const {
    // The account is checked before the key, so a bad key used while signed out reports the
    // sign-in error, not the validation one.
    if (ServiceError error = auth_.CheckSignedInAndOnline(); error.IsError())
        return error;
    if (!IsServiceIdentifier(key, kMaxKeyLength))
        return ServiceError::Validation("A cloud save key must be 1 to 255 letters, digits, '-' or '_'");
    return {};
}

engine::Json& CloudSave::PlayerValues() {
    // PlayerId() is empty while signed out, so the bodies below call this only after their account
    // check has passed.
    return store_.For(auth_.PlayerId());
}

Task<> CloudSave::Save(const std::string& key, const engine::Json& value) {
    calls_.Record("Save " + key + "=" + value.dump());
    // The body captures key and value by copy, so it does not depend on the caller's references.
    return RunScripted<Done>(
        timers_, scripts_.save, kUsualLatencySeconds, [this, key, value](const Task<>& task) {
            ServiceError error = CheckAccountAndKey(key);
            // Measures the serialised text, not the object in memory. Exactly 5,242,880 bytes
            // still passes; one more fails.
            if (!error.IsError() && value.dump().size() > kMaxValueBytes)
                error = ServiceError::Validation("A cloud save value may be at most 5 MiB");
            if (error.IsError()) {
                task.Fail(error);
                return;
            }
            PlayerValues()[key] = value;
            store_.Save();
            task.Succeed({});
        });
}

Task<> CloudSave::Delete(const std::string& key) {
    calls_.Record("Delete " + key);
    return RunScripted<Done>(timers_, scripts_.remove, kUsualLatencySeconds, [this, key](const Task<>& task) {
        if (const ServiceError error = CheckAccountAndKey(key); error.IsError()) {
            task.Fail(error);
            return;
        }
        // Erasing a key that is not there changes nothing, so the call still succeeds.
        PlayerValues().erase(key);
        store_.Save();
        task.Succeed({});
    });
}

Task<std::vector<std::string>> CloudSave::ListKeys() {
    calls_.Record("ListKeys");
    return RunScripted<std::vector<std::string>>(
        timers_, scripts_.listKeys, kUsualLatencySeconds, [this](const Task<std::vector<std::string>>& task) {
            // There is no key to validate, so only the account is checked.
            if (const ServiceError error = auth_.CheckSignedInAndOnline(); error.IsError()) {
                task.Fail(error);
                return;
            }
            std::vector<std::string> keys;
            for (const auto& [key, value] : PlayerValues().items())
                keys.push_back(key);
            task.Succeed(std::move(keys));
        });
}

Task<std::optional<engine::Json>> CloudSave::Load(const std::string& key) {
    calls_.Record("Load " + key);
    return RunScripted<std::optional<engine::Json>>(
        timers_, scripts_.load, kUsualLatencySeconds,
        [this, key](const Task<std::optional<engine::Json>>& task) {
            if (const ServiceError error = CheckAccountAndKey(key); error.IsError()) {
                task.Fail(error);
                return;
            }
            const engine::Json& values = PlayerValues();
            const auto found = values.find(key);
            // A stored JSON null comes back as an optional holding null, which differs from the
            // empty optional for an absent key.
            task.Succeed(found == values.end() ? std::nullopt : std::optional<engine::Json>(*found));
        });
}

}  // namespace platform
