// The remote configuration client's batched cloud save.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "devtools/logging/Debug.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/reflect/EnumNames.h"
#include "foundation/assets/AssetController.h"
#include "foundation/extensions/SaturatingCast.h"
#include "foundation/save/SaveGameController.h"
#include "platform/Services.h"
#include "services/CloudSaveJson.h"
#include "services/RemoteConfigController.h"
#include "services/UIPrivacyController.h"

namespace {

using CurrencyType = CurrencyTypes::CurrencyType;

// Halves go to the even neighbour; beyond the 32-bit range the balance is held at its ends.
std::int64_t RoundedBalance(float value) {
    // nearbyint follows the current rounding mode, ties to even by default: 2.5 gives 2 and 3.5
    // gives 4.
    return SaturatingCast<std::int32_t>(std::nearbyint(static_cast<double>(value)));
}

bool HasCloudBalance(CurrencyType type) {
    return type != CurrencyType::Items && type != CurrencyType::RealMoney;
}

}  // namespace

bool RemoteConfigController::IsCloudSaveAvailable() const {
    return _servicesReady && _enableCloudSave && platform::Services::IsRunning() &&
           platform::Services::Get().auth().IsSignedIn();
}

// Queues a kind for the next batch. The set merges repeated requests, and each request restarts
// the quiet period, while the clock of the first request keeps running until the batch goes out.
void RemoteConfigController::RequestSaveCloud(CloudSaveType kind) {
    if (!IsCloudSaveAvailable())
        return;
    // Built on the first request that passes the check above. When no save controller exists the
    // dictionary stays empty, and the next request tries again.
    if (_cloudSaveTypeDictionary.empty())
        SetupCloudSaveDictionary();
    _pendingSaves.insert(kind);
    sinceLastRequest_ = 0.0f;
    if (!_delayedSaveTimer) {
        sinceFirstRequest_ = 0.0f;
        _delayedSaveTimer = StartRoutine(DelayedSaveRoutine());
    }
}

void RemoteConfigController::RequestSaveCloudIfPresent(CloudSaveType kind) {
    if (RemoteConfigController* controller = Instance())
        controller->RequestSaveCloud(kind);
}

engine::Routine RemoteConfigController::DelayedSaveRoutine() {
    // Two seconds of game time after the latest request, but never more than the longest wait
    // after the first: a steady stream of requests still gets written.
    while (sinceLastRequest_ < _delaySeconds && sinceFirstRequest_ < _maxBatchWaitSeconds) {
        co_await engine::NextFrame{};
        const float deltaTime = engine::Time::DeltaTime();
        sinceLastRequest_ += deltaTime;
        sinceFirstRequest_ += deltaTime;
    }
    // The handle is cleared before the batch is written, so a request that arrives from then on
    // starts a new routine instead of relying on this one, which has stopped waiting.
    _delayedSaveTimer = {};
    const std::set<CloudSaveType> kinds = std::move(_pendingSaves);
    // A moved-from set is left in an unspecified state, so it is emptied explicitly before new
    // requests insert into it.
    _pendingSaves.clear();
    PerformBatchSave(kinds);
}

// Maps object kinds to their cloud key and a function that yields the value. Currency has no
// entry, because PerformBatchSave sends balances another way. The map is filled aside and moved in
// at the end.
void RemoteConfigController::SetupCloudSaveDictionary() {
    const SaveGameController* save = SaveGameController::Instance();
    if (!save)
        return;
    // Wraps a reader so that the save controller is looked up when the value is requested, not
    // now: an entry built with it reports the state at sending time and holds no pointer to a
    // controller that may be gone. Without a controller it yields a default-constructed Json.
    const auto live = [](auto read) {
        return [read]() -> engine::Json {
            const SaveGameController* current = SaveGameController::Instance();
            return current ? read(current->SaveGameData()) : engine::Json();
        };
    };
    const SaveGameData& data = save->SaveGameData();
    std::map<CloudSaveType, CloudEntry> map;
    map[CloudSaveType::PlayerUpgrade] = {"PlayerUpgrade", live([](const SaveGameData& d) {
                                             return CloudSaveJson::Value(d.PlayerUpgradeSaveData);
                                         })};
    map[CloudSaveType::PrototypeUpgrade] = {
        "PrototypeUpgrade", live([](const SaveGameData& d) {
            return CloudSaveJson::Value(d.PlayerPrototypeLabUpgradeSaveData);
        })};
    map[CloudSaveType::FarmUpgrade] = {"FarmUpgrade", live([](const SaveGameData& d) {
                                           return CloudSaveJson::Value(d.PlayerFarmUpgradeSaveData);
                                       })};
    const engine::Json room = CloudSaveJson::Value(data.WorldData.ProgressionRoom);
    map[CloudSaveType::ProgressionRoom] = {"ProgressionRoom", [room] { return room; }};
    map[CloudSaveType::CompletedMission] = {"CompletedMission", live([](const SaveGameData& d) {
                                                return CloudSaveJson::Value(d.WorldData.CompletedMissionList);
                                            })};
    map[CloudSaveType::PurchasedItem] = {"PurchasedItem", live([](const SaveGameData& d) {
                                             return CloudSaveJson::Value(d.PurchaseItemData);
                                         })};
    map[CloudSaveType::Inventory] = {"Inventory", live([](const SaveGameData& d) {
                                         return CloudSaveJson::Value(d.InventoryData.InventoryEquipment);
                                     })};
    // The analytics id goes to the cloud only where the player allowed identifiers.
    if (UIPrivacyController::IdentifiersAllowed(data)) {
        const engine::Json userId = data.UserID;
        map[CloudSaveType::FirebaseID] = {"FirebaseID", [userId] { return userId; }};
    }
    _cloudSaveTypeDictionary = std::move(map);
}

// Empty for a kind without an entry, such as Currency, and for every kind before the dictionary is
// built.
std::string RemoteConfigController::CloudKeyOf(CloudSaveType kind) const {
    const auto entry = _cloudSaveTypeDictionary.find(kind);
    return entry == _cloudSaveTypeDictionary.end() ? std::string() : entry->second.key;
}

engine::Json RemoteConfigController::CloudValueOf(CloudSaveType kind) const {
    const auto entry = _cloudSaveTypeDictionary.find(kind);
    return entry == _cloudSaveTypeDictionary.end() ? engine::Json() : entry->second.value();
}

void RemoteConfigController::PerformBatchSave(const std::set<CloudSaveType>& kinds) {
    // Dropped rather than queued: the next request of a kind sends its then-current state.
    if (!_servicesReady || !_enableLiveUpdate || !WithInternet())
        return;
    // The batch is complete when its last write has ended, confirmed or not.
    struct Batch {
        // Starts at 1 to stand for the loop itself, so writes that finish while the loop still
        // runs cannot bring it to 0. Two object kinds raise it to 3; their two callbacks and the
        // End after the loop bring it back to 0.
        int pending = 1;
        std::string names;
        void End() {
            if (--pending == 0)
                Debug::Log("Cloud Save completed for: " + names);
        }
    };
    auto batch = std::make_shared<Batch>();
    for (CloudSaveType kind : kinds) {
        batch->names += (batch->names.empty() ? "" : ", ") + std::string(engine::EnumName(kind));
        if (kind == CloudSaveType::Currency) {
            SaveChangedCurrencies();
            continue;
        }
        const auto entry = _cloudSaveTypeDictionary.find(kind);
        // FirebaseID, for one, has no entry when identifiers were not allowed as the dictionary
        // was built.
        if (entry == _cloudSaveTypeDictionary.end())
            continue;
        const std::string key = entry->second.key;
        const engine::Json value = entry->second.value();
        // Counted before Save, so that the count is already right if the callback runs at once.
        ++batch->pending;
        platform::Services::Get()
            .cloudSave()
            .Save(key, value)
            .Then([key, bytes = value.dump().size(), batch](const platform::Task<>& written) {
                if (written.Failed())
                    Debug::LogError("Cloud save of " + key + " failed: " + written.Error().message);
                else
                    Debug::Log("Successfully saved " + key + " (" + std::to_string(bytes) + " bytes)");
                batch->End();
            });
    }
    // Releases the loop's own count; with no object writes it logs the completion right here.
    batch->End();
}

// Writes one value at once under the caller's key, past the queue, the timer and the dictionary; a
// failure is logged and not retried here.
void RemoteConfigController::ForceSaveObjectData(const std::string& key, const engine::Json& value) {
    if (!_enableCloudSave || !platform::Services::IsRunning())
        return;
    const std::size_t bytes = value.dump().size();
    platform::Services::Get()
        .cloudSave()
        .Save(key, value)
        .Then([key, bytes](const platform::Task<>& written) {
            if (written.Failed())
                Debug::LogError("Cloud save of " + key + " failed: " + written.Error().message);
            else
                Debug::Log("Successfully saved " + key + " (" + std::to_string(bytes) + " bytes)");
        });
}

void RemoteConfigController::SaveChangedCurrencies() {
    SaveGameController* save = SaveGameController::Instance();
    if (!save)
        return;
    int updated = 0;
    for (const Currency& balance : save->SaveGameData().CurrencySaveData) {
        if (!HasCloudBalance(balance.CurrencyType))
            continue;
        const auto sent =
            std::find_if(LastCurrencySaveValue.begin(), LastCurrencySaveValue.end(),
                         [&](const Currency& last) { return last.CurrencyType == balance.CurrencyType; });
        // Compared with the last confirmed value, so a balance whose write failed still counts as
        // changed and is sent again by the next currency batch.
        if (sent != LastCurrencySaveValue.end() && sent->Value == balance.Value)
            continue;
        CloudSave_SetPlayerCurrency(balance);
        ++updated;
    }
    Debug::Log("Updated " + std::to_string(updated) + " currencies to cloud.");
}

void RemoteConfigController::RememberSentBalance(const Currency& currency) {
    Currency remembered;
    remembered.CurrencyType = currency.CurrencyType;
    remembered.Value = currency.Value;
    const auto sent =
        std::find_if(LastCurrencySaveValue.begin(), LastCurrencySaveValue.end(),
                     [&](const Currency& last) { return last.CurrencyType == currency.CurrencyType; });
    if (sent != LastCurrencySaveValue.end())
        *sent = remembered;
    else
        LastCurrencySaveValue.push_back(remembered);
}

void RemoteConfigController::CloudSave_SetPlayerCurrency(const Currency& currency) {
    if (!WithInternet() || !_servicesReady || currency.CurrencyType == CurrencyType::Items)
        return;
    const AssetController* assets = AssetController::Instance();
    const GameCurrencyData* row =
        assets ? assets->GameCurrencyAsset.GetCurrencyData(currency.CurrencyType) : nullptr;
    // A currency without a row or with an empty cloud key is kept off the balance service and ends
    // here without a log line.
    if (!row || row->CurrencyCloudKey.empty())
        return;
    const std::string key = row->CurrencyCloudKey;
    const platform::Task<std::int64_t> written =
        platform::Services::Get().balances().SetBalance(key, RoundedBalance(currency.Value));
    // The callback keeps a copy of the balance as sent. If 10 was sent and the player holds 12
    // when the answer comes, 10 is remembered, so the next pass sees a change and sends 12. The
    // Ref is checked because the controller may be gone by then.
    written.Then([key, currency, self = engine::Ref<RemoteConfigController>(this)](
                     const platform::Task<std::int64_t>& result) {
        if (result.Failed()) {
            Debug::LogError("Cloud balance of " + key + " was not set: " + result.Error().message);
            return;
        }
        if (RemoteConfigController* client = self.Get())
            client->RememberSentBalance(currency);
    });
}

void RemoteConfigController::CheckCurrencySyncOnCloud() {
    if (!WithInternet() || !_servicesReady || !platform::Services::IsRunning() ||
        !platform::Services::Get().auth().IsSignedIn())
        return;
    StartRoutine(CurrencySyncRoutine());
}

// Writes the balances one after another, each awaited before the next, and sets
// SyncedCurrencyToCloud only when the loop ran to its end. A missing row or a failed write leaves
// the flag as it was, though balances already written are not rolled back.
engine::Routine RemoteConfigController::CurrencySyncRoutine() {
    SaveGameController* save = SaveGameController::Instance();
    const AssetController* assets = AssetController::Instance();
    if (!save || !assets)
        co_return;
    // Copied because the routine suspends between writes, and the live list may change meanwhile.
    const std::vector<Currency> balances(save->SaveGameData().CurrencySaveData.begin(),
                                         save->SaveGameData().CurrencySaveData.end());
    for (const Currency& balance : balances) {
        if (balance.CurrencyType == CurrencyType::Items)
            continue;
        const GameCurrencyData* row = assets->GameCurrencyAsset.GetCurrencyData(balance.CurrencyType);
        if (!row) {
            Debug::LogError("Cloud balances not synced: no currency row for " +
                            std::string(engine::EnumName(balance.CurrencyType)));
            co_return;
        }
        // An empty key skips this currency alone, unlike the missing row above, which stops the
        // whole sync.
        if (row->CurrencyCloudKey.empty())
            continue;
        const platform::Task<std::int64_t> written = platform::Services::Get().balances().SetBalance(
            row->CurrencyCloudKey, RoundedBalance(balance.Value));
        co_await written;
        if (written.Failed()) {
            Debug::LogError("Cloud balances not synced: " + written.Error().message);
            co_return;
        }
    }
    // Looked up again, since the controller may have been replaced or destroyed while the routine
    // was suspended.
    if ((save = SaveGameController::Instance()))
        save->SaveGameData().SyncedCurrencyToCloud = true;
}
