/*
 * Dresses the character and its fitting-room double by putting sprites on the renderers of each
 * equipment slot. A slot's item comes from the saved loadout or, in a preview, from the loadout
 * being tried on; its look comes from the wardrobe, with the default sprite lists as fallback. The
 * fitting renderers follow both kinds of update, while the character's own renderers change only
 * outside a preview. Awake has to build the slot map before any slot can be dressed.
 */
#include "player/PlayerAppearanceHelper.h"

#include <optional>

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "engine/core/MethodTable.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerConcerns.h"

HOPLIN_REGISTER_COMPONENT(PlayerAppearanceHelper);

HOPLIN_METHODS(PlayerAppearanceHelper) {
    m.Add("UpdateTovikCharacter", &PlayerAppearanceHelper::UpdateTovikCharacter);
}

namespace {

using SpriteList = SpriteAsset::SpriteListType;
using EquipmentID = EquipmentTypes::EquipmentID;

std::string DefaultSprite(SpriteList list) {
    const AssetController* assets = AssetController::Instance();
    if (!assets)
        return {};
    // The first entry of a list serves as the default look.
    return assets->SpriteAsset.GetSprite(list, 0).value_or(std::string{});
}

SpriteList DefaultListOf(EquipmentSlotTypes::Equipment slot) {
    switch (slot) {
        case EquipmentSlotTypes::Equipment::Head:
            return SpriteList::TovikDefaultHead;
        case EquipmentSlotTypes::Equipment::Hand:
            return SpriteList::TovikDefaultHand;
        case EquipmentSlotTypes::Equipment::Leg:
            return SpriteList::TovikDefaultLeg;
        // Body, and any slot without a case of its own, uses the default body list.
        default:
            return SpriteList::TovikDefaultBody;
    }
}

EquipmentID EquippedIn(const PlayerEquipSaveData& record, EquipmentSlotTypes::Equipment slot) {
    switch (slot) {
        case EquipmentSlotTypes::Equipment::Head:
            return record.HeadEquipped;
        case EquipmentSlotTypes::Equipment::Hand:
            return record.HandEquipped;
        case EquipmentSlotTypes::Equipment::Leg:
            return record.LegEquipped;
        case EquipmentSlotTypes::Equipment::Body:
            return record.BodyEquipped;
        // A slot the record does not hold counts as empty, which leads to the default look.
        default:
            return EquipmentID::None;
    }
}

// The item's looks, or nothing (logged) when the table has no row or no sprite for it, so the
// slot falls back to its default look instead of going blank.
const std::vector<std::string>* ItemSprites(EquipmentID id) {
    const std::vector<std::string>* sprites = PlayerConcerns::GetWardrobe().EquipmentSprite(id);
    // Rejecting an empty list here lets SetEquipment read element 0 without a check of its own.
    if (!sprites || sprites->empty()) {
        Debug::LogWarning("[Appearance] Equipment " + std::string(engine::EnumName(id)) +
                          " has no look in the equipment table; the slot keeps its default look");
        return nullptr;
    }
    return sprites;
}

}  // namespace

void PlayerAppearanceHelper::Awake() {
    // The map holds pointers to this component's own renderer groups, not copies, so it is valid
    // only as long as the component stays in place.
    playerSpriteRendererDict_ = {{Equipment::Head, &_headSpriteRenderer},
                                 {Equipment::Hand, &_handSpriteRenderer},
                                 {Equipment::Leg, &_legSpriteRenderer},
                                 {Equipment::Body, &_bodySpriteRenderer}};
}

void PlayerAppearanceHelper::SetSpriteRenderer(
    const std::string& sprite, const std::vector<engine::Ref<engine::SpriteRenderer>>& renderers) {
    for (const auto& renderer : renderers) {
        // References that no longer resolve are skipped, so one missing renderer does not stop the
        // rest.
        if (engine::SpriteRenderer* r = renderer.Get())
            r->SetSprite(sprite);
    }
}

// Picks the loadout, finds the item in the slot, resolves its sprites and then paints the fitting
// renderers, followed by the character's own unless this is a preview.
void PlayerAppearanceHelper::SetEquipment(Equipment equipmentType, bool isPreview) {
    if (equipmentType == Equipment::None)
        return;
    const auto slotRenderers = playerSpriteRendererDict_.find(equipmentType);
    // Also the way out when Awake has not run yet and the map is still empty.
    if (slotRenderers == playerSpriteRendererDict_.end())
        return;
    // Without a save controller this stays a default-constructed record, and the slot is dressed
    // from that.
    PlayerEquipSaveData saved;
    if (!isPreview) {
        if (const SaveGameController* save =
                RequireInstance<SaveGameController>("the saved loadout on the character"))
            saved = save->SaveGameData().EquipSaveData;
    }
    const PlayerEquipSaveData& record = isPreview ? fittingData_ : saved;
    const EquipmentID id = EquippedIn(record, equipmentType);
    const std::vector<std::string>* itemSprites = id == EquipmentID::None ? nullptr : ItemSprites(id);

    std::string sprite;
    std::vector<std::string> bodyList;
    if (itemSprites) {
        sprite = (*itemSprites)[0];
        bodyList = *itemSprites;
    } else {
        sprite = DefaultSprite(DefaultListOf(equipmentType));
        bodyList = {sprite, DefaultSprite(SpriteList::TovikDefualtTail)};
    }
    // Only the body slot decides the tail. A body with two sprites brings its own tail as the
    // second, and one with a single sprite gets the default tail. With three or more, tail stays
    // unset and the tail renderers keep what they show.
    const bool body = equipmentType == Equipment::Body;
    std::optional<std::string> tail;
    if (body && bodyList.size() == 2)
        tail = bodyList[1];
    else if (body && bodyList.size() == 1)
        tail = DefaultSprite(SpriteList::TovikDefualtTail);

    SetSpriteRenderer(sprite, slotRenderers->second->FittingSpriteRenderer);
    if (tail)
        SetSpriteRenderer(*tail, _tailSpriteRenderer.FittingSpriteRenderer);
    // A preview ends here, so trying something on never changes the character itself.
    if (isPreview)
        return;
    SetSpriteRenderer(sprite, slotRenderers->second->TovikSpriteRenderer);
    if (tail)
        SetSpriteRenderer(*tail, _tailSpriteRenderer.TovikSpriteRenderer);
}

void PlayerAppearanceHelper::DressAll(bool isPreview) {
    // Body is dressed along with the other slots, and the tail follows from it.
    for (const Equipment slot : {Equipment::Head, Equipment::Hand, Equipment::Leg, Equipment::Body})
        SetEquipment(slot, isPreview);
}

void PlayerAppearanceHelper::UpdateTovikCharacter() {
    DressAll(false);
}

void PlayerAppearanceHelper::UpdateStatCharacter(const PlayerEquipSaveData& previewData, bool isPreview) {
    // The previewed loadout is kept only for a preview. Otherwise previewData is ignored and
    // everything is dressed from the save, which also returns the fitting renderers to the saved
    // look.
    if (isPreview)
        fittingData_ = previewData;
    DressAll(isPreview);
}
