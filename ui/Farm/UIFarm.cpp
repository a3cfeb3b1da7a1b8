/*
 * Runs the farm panel: it gathers the upgrade rows, fills each from the saved level and the
 * upgrade data, and switches the badge by whether an upgrade can be bought. UpdateUI refreshes the
 * rows and CheckNotifyShow the badge; neither calls the other, so a change of level needs both.
 */
#include "ui/Farm/UIFarm.h"

#include "economy/CurrencyController.h"
#include "economy/Upgrades/UpgradeLevelLookup.h"
#include "engine/core/MethodTable.h"
#include "foundation/assets/AssetController.h"

HOPLIN_REGISTER_COMPONENT(UIFarm);

HOPLIN_METHODS(UIFarm) {
    m.Add("UpdateUI", &UIFarm::UpdateUI);
}

namespace {

constexpr HoplinGameDataKeys::FarmUpgradeType kFarmKinds[] = {
    HoplinGameDataKeys::FarmUpgradeType::AcornPerHour,
    HoplinGameDataKeys::FarmUpgradeType::MaximumAcornCapacity};

}  // namespace

void UIFarm::Awake() {
    UIPanel::Awake();
    // Rows in the container are known from Awake on; Start then rebuilds the list from the whole
    // panel.
    if (const engine::GameObject* container = _itemContainer.Get())
        CollectRows(*container);
    _incomePerMinuteMaxLevel = GetLastKey(FarmUpgradeType::AcornPerHour);
    _maximumCapacityMaxLevel = GetLastKey(FarmUpgradeType::MaximumAcornCapacity);
}

void UIFarm::Start() {
    CollectRows(gameObject());
    CheckNotifyShow();
}

void UIFarm::CollectRows(const engine::GameObject& root) {
    std::vector<UIFarmUpgradeItem*> rows;
    root.GetComponentsInChildren(rows, true);
    // Cleared first, so a second call replaces the list instead of doubling it.
    _itemList.clear();
    for (UIFarmUpgradeItem* row : rows)
        _itemList.emplace_back(row);
}

UIFarm::LevelType UIFarm::GetLastKey(FarmUpgradeType kind) {
    return UpgradeLevelLookup::Max(kind);
}

void UIFarm::UpdateUI() {
    const AssetController* assets = AssetController::Instance();
    if (!assets)
        return;
    for (const engine::Ref<UIFarmUpgradeItem>& ref : _itemList) {
        UIFarmUpgradeItem* row = ref.Get();
        if (!row)
            continue;
        const FarmUpgradeType kind = row->UpgradeType();
        const UpgradeItemData* item = assets->UpgradeItemAsset.GetUpgradeItemData(kind);
        if (!item)
            continue;
        // Both levels come from the lookup, so the row shows the saved level and not the one it
        // last stored.
        row->SetupUpgradeItemUI(static_cast<int>(UpgradeLevelLookup::Saved(kind)),
                                static_cast<int>(UpgradeLevelLookup::Max(kind)), item->TitleStringID,
                                item->DescStringID, item->MaxDescStringID);
    }
}

bool UIFarm::CanUpgrade() const {
    const CurrencyController* wallet = CurrencyController::Instance();
    if (!wallet)
        return false;
    for (const FarmUpgradeType kind : kFarmKinds) {
        // A locked kind is passed over, so it cannot light the badge however full the wallet is.
        if (!UpgradeLevelLookup::ConditionMet(kind))
            continue;
        const FarmUpgradeData* next = UpgradeLevelLookup::NextRow(kind, UpgradeLevelLookup::Saved(kind));
        // Without a next row there is nothing left to buy for this kind.
        if (next && wallet->CanAfford(next->CurrencyData))
            return true;
    }
    return false;
}

void UIFarm::CheckNotifyShow() {
    if (engine::GameObject* badge = _notifyBadge.Get())
        badge->SetActive(CanUpgrade());
}

bool UIFarm::BadgeShown() const {
    const engine::GameObject* badge = _notifyBadge.Get();
    return badge && badge->ActiveSelf();
}
