// The remote configuration client's batched cloud save.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "devtools/logging/Debug.h"
#include "engine/core/Routine.h"
#include "engine/reflect/EnumNames.h"
#include "foundation/assets/AssetController.h"
#include "foundation/extensions/SaturatingCast.h"
#include "foundation/save/SaveGameController.h"
#include "platform/Services.h"
#include "services/RemoteConfigController.h"

namespace {

using CurrencyType = CurrencyTypes::CurrencyType;

// Halves go to the even neighbour; beyond the 32-bit range the balance is held at its ends.
std::int64_t RoundedBalance(float value) {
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

void RemoteConfigController::RequestSaveCloud(CloudSaveType kind) {
    if (!IsCloudSaveAvailable())
        return;
    _pendingSaves.insert(kind);
    if (_delayedSaveTimer)
        StopRoutine(_delayedSaveTimer);
    _delayedSaveTimer = StartRoutine(DelayedSaveRoutine());
}

void RemoteConfigController::RequestSaveCloudIfPresent(CloudSaveType kind) {
    if (RemoteConfigController* controller = Instance())
        controller->RequestSaveCloud(kind);
}

engine::Routine RemoteConfigController::DelayedSaveRoutine() {
    co_await engine::WaitForSeconds{_delaySeconds};
    const std::set<CloudSaveType> kinds = std::move(_pendingSaves);
    _pendingSaves.clear();
    PerformBatchSave(kinds);
}

void RemoteConfigController::PerformBatchSave(const std::set<CloudSaveType>& kinds) {
    // Dropped rather than queued: the next request of a kind sends its then-current state.
    if (!_servicesReady || !_enableLiveUpdate || !WithInternet())
        return;
    std::string names;
    for (CloudSaveType kind : kinds) {
        if (kind == CloudSaveType::Currency)
            SaveChangedCurrencies();
        names += (names.empty() ? "" : ", ") + std::string(engine::EnumName(kind));
    }
    Debug::Log("Cloud Save completed for: " + names);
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
        if (sent != LastCurrencySaveValue.end() && sent->Value == balance.Value)
            continue;
        CloudSave_SetPlayerCurrency(balance);
        Currency remembered;
        remembered.CurrencyType = balance.CurrencyType;
        remembered.Value = balance.Value;
        if (sent != LastCurrencySaveValue.end())
            *sent = remembered;
        else
            LastCurrencySaveValue.push_back(remembered);
        ++updated;
    }
    Debug::Log("Updated " + std::to_string(updated) + " currencies to cloud.");
}

void RemoteConfigController::CloudSave_SetPlayerCurrency(const Currency& currency) {
    if (!WithInternet() || !_servicesReady || currency.CurrencyType == CurrencyType::Items)
        return;
    const AssetController* assets = AssetController::Instance();
    const GameCurrencyData* row =
        assets ? assets->GameCurrencyAsset.GetCurrencyData(currency.CurrencyType) : nullptr;
    if (!row || row->CurrencyCloudKey.empty())
        return;
    const std::string key = row->CurrencyCloudKey;
    const platform::Task<std::int64_t> written =
        platform::Services::Get().balances().SetBalance(key, RoundedBalance(currency.Value));
    written.Then([key](const platform::Task<std::int64_t>& result) {
        if (result.Failed())
            Debug::LogError("Cloud balance of " + key + " was not set: " + result.Error().message);
    });
}
