/*
 * Reads the lab's saved levels and their table values on demand, and keeps a list of callbacks to
 * run when the lab layer is loaded again. No values are cached, so a listener that asks for
 * CurrentValue during the notification gets the one for the level just saved.
 */
#include "player/Stats/PrototypeLabStats.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"

namespace PrototypeLabStats {

namespace {

struct Listener {
    const void* owner;
    std::function<void()> call;
};

// Built on first use, so registration does not depend on the initialisation order of other
// globals.
std::vector<Listener>& Listeners() {
    static std::vector<Listener> listeners;
    return listeners;
}

}  // namespace

int CurrentLevel(LabUpgradeType kind) {
    const SaveGameController* save = SaveGameController::Instance();
    return save ? static_cast<int>(save->SaveGameData().GetPlayerUpgrade(kind)) : 0;
}

float CurrentValue(LabUpgradeType kind) {
    const AssetController* assets = AssetController::Instance();
    const SaveGameController* save = SaveGameController::Instance();
    if (!assets || !save)
        return 0.0f;
    const auto* levels = assets->HoplinGameDataAsset.PrototypeLabUpgradeDictionary.Find(kind);
    const auto* row = levels ? levels->Find(save->SaveGameData().GetPlayerUpgrade(kind)) : nullptr;
    return row ? row->Stat : 0.0f;
}

// Removing first keeps one listener per owner: a second registration replaces the earlier callback
// and moves it to the end of the call order.
void AddReloadListener(const void* owner, std::function<void()> listener) {
    RemoveReloadListener(owner);
    Listeners().push_back({owner, std::move(listener)});
}

void RemoveReloadListener(const void* owner) {
    auto& listeners = Listeners();
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                   [owner](const Listener& listener) { return listener.owner == owner; }),
                    listeners.end());
}

// A listener added during the round is first called at the next reload.
void NotifyReloaded() {
    // A copy: a listener may remove itself.
    const std::vector<Listener> listeners = Listeners();
    for (const Listener& listener : listeners) {
        if (listener.call)
            listener.call();
    }
}

}  // namespace PrototypeLabStats
