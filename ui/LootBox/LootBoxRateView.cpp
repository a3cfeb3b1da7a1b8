/*
 * Shows the drop rates of the shop's boxes, with rows borrowed from a pool while the list is open.
 * Show has each group load its rows and then makes the canvas group visible; Hide returns the rows
 * and makes it invisible. A group builds its rows from the box and equipment tables together with
 * the player's saved equipment.
 */
#include "ui/LootBox/LootBoxRateView.h"

#include "devtools/logging/RequireInstance.h"
#include "economy/Equipment/EquipmentAsset.h"
#include "economy/LootBoxes/LootBoxRates.h"
#include "economy/Shop/ShopTables.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "foundation/audio/AudioController.h"
#include "foundation/save/SaveGameController.h"
#include "ui/UIPanelText.h"
#include "world/spawning/SpawnController.h"

HOPLIN_REGISTER_COMPONENT(LootBoxRateGroupView);
HOPLIN_REGISTER_COMPONENT(LootBoxRateView);

HOPLIN_METHODS(LootBoxRateView) {
    m.Add("Show", &LootBoxRateView::Show);
    m.Add("Hide", &LootBoxRateView::Hide);
}

namespace {

// Text shown in place of the chance for a piece the player already has.
constexpr int kOwnedTextId = 479;

}  // namespace

// Rebuilds the list from nothing. The old rows go back first, so loading twice does not double
// them, and if a table, the save or the box is missing, the list ends up without rows.
void LootBoxRateGroupView::LoadItems() {
    ReturnItem();
    const LootBoxAsset* boxes = ShopTables::LootBoxes();
    const EquipmentAsset* catalogue = ShopTables::Equipment();
    const SaveGameController* save = SaveGameController::Instance();
    const LootBoxData* box = boxes ? boxes->Find(_lootBoxGroupType) : nullptr;
    if (!box || !catalogue || !save)
        return;
    // A reference into the save, not a copy; the marks on the rows and the owned count below are
    // taken from the same inventory.
    const auto& owned = save->SaveGameData().InventoryData.InventoryEquipment;
    if (engine::ui::Image* icon = _lootBoxIconImage.Get(); icon && !box->Sprite.empty())
        icon->SetSprite(box->Sprite);
    UIPanelText::Write(_lootBoxNameText.Get(), box->NameID);
    for (const LootBoxRates::Row& row : LootBoxRates::RowsOf(*boxes, *catalogue, _lootBoxGroupType, owned))
        AddItem(row.sprite, UIPanelText::TextOf(row.nameTextId),
                row.owned ? UIPanelText::TextOf(kOwnedTextId) : row.chance, row.tierColour);
    UIPanelText::Write(_lootBoxItemAmountText.Get(),
                       LootBoxRates::OwnedText(*boxes, *catalogue, _lootBoxGroupType, owned));
}

// Adds one row under the root. Without a spawner, a root or the row component on the spawned
// object, nothing is added to the list.
void LootBoxRateGroupView::AddItem(const std::string& icon, const std::string& name,
                                   const std::string& chance, engine::Color colour) {
    SpawnController* spawner = RequireInstance<SpawnController>("the drop-rate rows");
    engine::ui::RectTransform* root = _rootTransform.Get();
    if (!spawner || !root)
        return;
    engine::GameObject* copy =
        spawner->SpawnObject(WorldTypes::ObjectType::LootBoxRateItem, &root->gameObject().transform(),
                             engine::Vector3{}, SpawnTypes::SpawnPositionType::LocalPosition, false);
    LootBoxRateItemView* row = copy ? copy->GetComponent<LootBoxRateItemView>() : nullptr;
    if (!row)
        return;
    row->Init(icon, name, chance, colour);
    // A pooled object can come with a scale from earlier use or from its new parent; this sets the
    // row to its natural size.
    copy->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    _lootBoxRateItem.emplace_back(row);
}

// Rows go back last one first. A reference whose row is gone is skipped, and clearing the list
// afterwards keeps a second call from returning the same rows again.
void LootBoxRateGroupView::ReturnItem() {
    for (auto it = _lootBoxRateItem.rbegin(); it != _lootBoxRateItem.rend(); ++it) {
        if (LootBoxRateItemView* row = it->Get())
            row->ReturnToPool();
    }
    _lootBoxRateItem.clear();
}

void LootBoxRateView::Start() {
    SetShown(false);
}

// The object stays active and is hidden through its canvas group. All three values must change
// together: with alpha alone at 0, the unseen list would still catch the taps meant for the shop
// beneath it.
void LootBoxRateView::SetShown(bool shown) {
    shown_ = shown;
    if (engine::ui::CanvasGroup* group = _canvasGroup.Get()) {
        group->alpha = shown ? 1.0f : 0.0f;
        group->interactable = shown;
        group->blocksRaycasts = shown;
    }
}

void LootBoxRateView::Show() {
    if (AudioController* audio = RequireInstance<AudioController>("the drop-rate list's click sound"))
        audio->PlaySoundEffect(AudioTypes::SoundEffectType::ButtonClick, true);
    // Loaded on each opening and before the list becomes visible, so pieces gained since the last
    // time are marked as owned.
    for (const engine::Ref<LootBoxRateGroupView>& group : _items) {
        if (group)
            group->LoadItems();
    }
    SetShown(true);
}

void LootBoxRateView::Hide() {
    if (AudioController* audio = RequireInstance<AudioController>("the drop-rate list's click sound"))
        audio->PlaySoundEffect(AudioTypes::SoundEffectType::ButtonClick, true);
    // The rows are given back while the list is closed; the next Show spawns them anew.
    for (const engine::Ref<LootBoxRateGroupView>& group : _items) {
        if (group)
            group->ReturnItem();
    }
    SetShown(false);
}
