/*
 * Draws one item, or the pieces of one set, into a fixed row of pictures with a frame for each.
 * Show redraws the whole view from the pieces it is given, while SetTapToEquipText changes one
 * line, so a caller can update that line after equipping without drawing the pieces again.
 */
#include "ui/Stats/UIStatEquipmentLayoutView.h"

#include <string>

#include "economy/Equipment/EquipmentAsset.h"
#include "economy/Shop/ShopTables.h"
#include "foundation/assets/AssetController.h"
#include "ui/UIPanelText.h"

HOPLIN_REGISTER_COMPONENT(UIStatEquipmentLayoutView);

namespace {

void SetActive(engine::GameObject* object, bool active) {
    if (object)
        object->SetActive(active);
}

// The break goes in front of each line except the first, so the text has no empty last line.
// Without assets or buffs the result is empty, which makes Show hide the text.
std::string BuffLines(const std::vector<const EquipmentData*>& pieces, bool oneLine) {
    const AssetController* assets = AssetController::Instance();
    std::string text;
    if (!assets)
        return text;
    for (const EquipmentData* piece : pieces) {
        for (const BuffTypes::BuffType buff : piece->BuffList) {
            if (!text.empty())
                text += "<br>";
            text += "<gradient=green>" + assets->HoplinGameDataAsset.GetBuffDescText(buff, oneLine) +
                    "</gradient>";
        }
    }
    return text;
}

}  // namespace

void UIStatEquipmentLayoutView::Show(const std::vector<const EquipmentData*>& pieces, int nameTextId,
                                     bool anyOwned, bool allOwned, bool isSet) {
    UIPanelText::Write(_nameText.Get(), nameTextId);
    const EquipmentAsset* catalogue = ShopTables::Equipment();
    for (std::size_t i = 0; i < _pictures.size(); ++i) {
        engine::ui::Image* picture = _pictures[i].Get();
        // Pictures, frames and pieces are matched by index and may differ in number. With three
        // pictures and one piece, places 1 and 2 get a null piece and are switched off.
        engine::ui::Image* frame = i < _tierFrames.size() ? _tierFrames[i].Get() : nullptr;
        const EquipmentData* piece = i < pieces.size() ? pieces[i] : nullptr;
        // A piece without a picture (a remote-only row) leaves its place empty.
        const std::string sprite = piece ? piece->GetShopSprite() : std::string();
        if (picture) {
            picture->gameObject().SetActive(!sprite.empty());
            if (!sprite.empty())
                picture->SetSprite(sprite);
        }
        if (frame) {
            const TierData* tier = piece && catalogue ? catalogue->FindTier(piece->Tier) : nullptr;
            frame->gameObject().SetActive(tier != nullptr);
            if (tier) {
                frame->SetSprite(tier->TierFrame);
                frame->SetColor(tier->TierColor);
            }
        }
    }
    const std::string buffs = BuffLines(pieces, isSet);
    if (engine::ui::Text* text = _buffText.Get()) {
        text->SetText(buffs);
        text->gameObject().SetActive(!buffs.empty());
    }
    if (engine::ui::CanvasGroup* group = _canvasGroup.Get())
        group->alpha = allOwned || (isSet && anyOwned) ? 1.0f : 0.5f;
    SetActive(_unlockButton.Get(), !allOwned);
    // The marker also shows for a single item that belongs to a set. The empty check has to come
    // before front().
    SetActive(_setMarker.Get(), isSet || (!pieces.empty() && pieces.front()->Set != 0));
}

void UIStatEquipmentLayoutView::SetTapToEquipText(int textId) {
    // A negative id clears the line.
    if (engine::ui::Text* text = _tapToEquipText.Get())
        text->SetText(textId < 0 ? std::string() : UIPanelText::TextOf(textId));
}
