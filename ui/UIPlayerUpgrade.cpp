/*
 * Gathers the upgrade rows below the panel, fills them from saved levels and item data, and
 * reports to the HUD whether something can be bought. Rows are found in Awake and again in Start,
 * and each redraw walks that list. The affordability check does not use the rows: it asks the
 * level helpers and the wallet directly, so the notice can be worked out before a row has been
 * drawn.
 */
#include "ui/UIPlayerUpgrade.h"

#include <algorithm>

#include "devtools/logging/RequireInstance.h"
#include "economy/CurrencyController.h"
#include "economy/Upgrades/UIPlayerUpgradeLevels.h"
#include "engine/core/MethodTable.h"
#include "foundation/assets/AssetController.h"
#include "services/RemoteConfigController.h"
#include "ui/UIGame.h"

HOPLIN_REGISTER_COMPONENT(UIPlayerUpgrade);

HOPLIN_METHODS(UIPlayerUpgrade) {
    m.Add("UpdateUI", &UIPlayerUpgrade::UpdateUI);
}

namespace {

constexpr int kUpgradeKinds = 10;

}  // namespace

void UIPlayerUpgrade::Awake() {
    UIPanel::Awake();
    if (const engine::GameObject* container = _itemContainer.Get()) {
        CollectRows(*container);
    }
}

void UIPlayerUpgrade::Start() {
    // This second search starts at the panel's own object instead of the container, so rows are
    // found even when no container is assigned.
    CollectRows(gameObject());
    CheckNotifyShow();
}

void UIPlayerUpgrade::CollectRows(const engine::GameObject& root) {
    std::vector<UIPlayerUpgradeItem*> rows;
    root.GetComponentsInChildren(rows, true);
    // Emptied first because Awake and Start both fill the list; otherwise a row found by both
    // would be listed twice.
    _itemList.clear();
    for (UIPlayerUpgradeItem* row : rows) {
        _itemList.emplace_back(row);
    }
}

void UIPlayerUpgrade::OnHidden() {
    RemoteConfigController::RequestSaveCloudIfPresent(RemoteConfigController::CloudSaveType::Currency);
}

void UIPlayerUpgrade::UpdateUI() {
    const AssetController* assets = AssetController::Instance();
    if (!assets) {
        return;
    }
    for (const engine::Ref<UIPlayerUpgradeItem>& ref : _itemList) {
        UIPlayerUpgradeItem* row = ref.Get();
        if (!row) {
            continue;
        }
        const PlayerUpgradeType kind = row->UpgradeType();
        const bool unlocked = PlayerUpgradeLevels::ConditionMet(kind);
        // Set for locked rows too, before they are skipped, so a row hidden earlier reappears on
        // the first redraw after its conditions are met.
        row->gameObject().SetActive(unlocked);
        const UpgradeItemData* item = assets->UpgradeItemAsset.GetUpgradeItemData(kind);
        if (!unlocked || !item) {
            continue;
        }
        row->SetupUpgradeItemUI(static_cast<int>(PlayerUpgradeLevels::Saved(kind)),
                                static_cast<int>(PlayerUpgradeLevels::Max(kind)), item->TitleStringID,
                                item->DescStringID, item->MaxDescStringID, item->ItemSprite);
    }
}

bool UIPlayerUpgrade::CanUpgrade() const {
    const CurrencyController* wallet = CurrencyController::Instance();
    if (!wallet) {
        return false;
    }
    // Kinds are numbered 0 to 9 here, and the search stops at the first one that can be bought. A
    // new kind numbered 10 would be left out until the count grows.
    for (int number = 0; number < kUpgradeKinds; ++number) {
        const auto kind = static_cast<PlayerUpgradeType>(number);
        if (!PlayerUpgradeLevels::ConditionMet(kind)) {
            continue;
        }
        // Null at the highest level, so a finished upgrade never raises the notice however full
        // the wallet is.
        const PlayerUpgradeData* next = PlayerUpgradeLevels::NextRow(kind, PlayerUpgradeLevels::Saved(kind));
        if (next && wallet->CanAfford(next->CurrencyData)) {
            return true;
        }
    }
    return false;
}

void UIPlayerUpgrade::CheckNotifyShow() {
    if (UIGame* hud = RequireInstance<UIGame>("the HUD's upgrade notice")) {
        // False is passed on as well, which lets the notice go away once nothing is affordable.
        hud->ActivatePlayerUpgradeNotify(CanUpgrade());
    }
}

UIPlayerUpgrade::LevelType UIPlayerUpgrade::GetLastKey(PlayerUpgradeType kind) {
    return PlayerUpgradeLevels::Max(kind);
}
