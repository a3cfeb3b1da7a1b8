/*
 * Books currency records into the save data first and reports them to the rest of the game
 * afterwards. CreditSavedCurrencies changes only the wallet, while AnnounceBanked drives displays,
 * analytics, cloud save, missions and badges. The two share no state, so a caller has to pass the
 * same records to both, the credit first.
 */
#include "player/Cargo/Banking.h"

#include <algorithm>

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "economy/CurrencyController.h"
#include "economy/Missions/MissionController.h"
#include "foundation/save/SaveGameController.h"
#include "services/Analytics/FirebaseController.h"
#include "services/RemoteConfigController.h"
#include "ui/UIController.h"

namespace Banking {

// Records of 5, 3 and 2, the first and last of one type, give two groups: 7, then 3. Only type and
// value are carried over into a group.
std::vector<Currency> GroupByCurrency(const std::vector<Currency>& records) {
    std::vector<Currency> groups;
    for (const Currency& record : records) {
        auto found = std::find_if(groups.begin(), groups.end(), [&](const Currency& group) {
            return group.CurrencyType == record.CurrencyType;
        });
        if (found != groups.end()) {
            found->Value += record.Value;
            continue;
        }
        Currency group;
        group.CurrencyType = record.CurrencyType;
        group.Value = record.Value;
        groups.push_back(group);
    }
    return groups;
}

void CreditSavedCurrencies(const std::vector<Currency>& records) {
    if (records.empty())
        return;
    SaveGameController* save = SaveGameController::Instance();
    if (!save) {
        Debug::LogWarning("Banking: no save controller, the banked currencies are not stored");
        return;
    }
    // Announce::Later leaves the displays to AnnounceBanked, which may run seconds after this.
    CurrencyController::Credit(save->SaveGameData().Wallet(), GroupByCurrency(records),
                               CurrencyController::Announce::Later);
}

void AnnounceBanked(const std::vector<Currency>& records,
                    PartsCollectableTypes::CollectableSourceType source) {
    if (records.empty())
        return;
    // Each controller is looked up on its own, so a missing one skips its own step and the others
    // still run.
    if (CurrencyController* wallet =
            RequireInstance<CurrencyController>("the count-up of the banked currencies' displays"))
        for (const Currency& group : GroupByCurrency(records))
            wallet->UpdateCurrencyItemTextUI(group.CurrencyType);
    // Analytics and missions get the ungrouped records, so two pieces of one currency stay two
    // entries.
    if (FirebaseController* analytics = RequireInstance<FirebaseController>("the banking's analytics event"))
        analytics->LogCurrency(records);
    RemoteConfigController::RequestSaveCloudIfPresent(RemoteConfigController::CloudSaveType::Currency);
    if (MissionController* missions =
            RequireInstance<MissionController>("the mission progress of banked pieces"))
        missions->CheckAndAddObjective(records,
                                       source == PartsCollectableTypes::CollectableSourceType::Furnace);
    // The new balances may pay for an upgrade: the badges follow.
    if (UIController* panels = RequireInstance<UIController>("the upgrade badges after banking"))
        panels->CheckNotifyShow();
}

}  // namespace Banking
