/*
 * Dresses the figure from a loadout. Each slot is first resolved to a list of sprite names that
 * holds at least one entry, then the names are put on the images. Dress needs no knowledge of
 * where the loadout comes from, so a saved one and a trial one are drawn alike.
 */
#include "ui/Stats/UIStatFigureView.h"

#include <vector>

#include "foundation/assets/AssetController.h"
#include "player/PlayerConcerns.h"

HOPLIN_REGISTER_COMPONENT(UIStatFigureView);

namespace {

using SpriteList = SpriteAsset::SpriteListType;

// Takes the first sprite of the list, or an empty name when there is none; Put passes over an
// empty name.
std::string DefaultLook(SpriteList list) {
    const AssetController* assets = AssetController::Instance();
    return assets ? assets->SpriteAsset.GetSprite(list, 0).value_or(std::string()) : std::string();
}

// The item's looks, or the slot's default picture (and tail) when it has none.
std::vector<std::string> LooksOf(EquipmentTypes::EquipmentID id, SpriteList fallback) {
    const std::vector<std::string>* looks =
        id == EquipmentTypes::EquipmentID::None ? nullptr : PlayerConcerns::GetWardrobe().EquipmentSprite(id);
    if (looks && !looks->empty())
        return *looks;
    // The list holds one name even if that name is empty, so Dress may call front() without a
    // check.
    return {DefaultLook(fallback)};
}

void Put(engine::ui::Image* image, const std::string& sprite) {
    // An empty name leaves the image with the sprite it had.
    if (image && !sprite.empty())
        image->SetSprite(sprite);
}

std::string SpriteOf(const engine::ui::Image* image) {
    return image ? image->SpriteName() : std::string();
}

}  // namespace

void UIStatFigureView::Dress(const PlayerEquipSaveData& loadout) {
    const std::vector<std::string> head = LooksOf(loadout.HeadEquipped, SpriteList::TovikDefaultHead);
    const std::vector<std::string> body = LooksOf(loadout.BodyEquipped, SpriteList::TovikDefaultBody);
    const std::vector<std::string> leg = LooksOf(loadout.LegEquipped, SpriteList::TovikDefaultLeg);
    const std::vector<std::string> hand = LooksOf(loadout.HandEquipped, SpriteList::TovikDefaultHand);
    Put(_head.Get(), head.front());
    Put(_body.Get(), body.front());
    // A body's second look is its tail. A body with two sprites fills both images; one with a
    // single sprite gets the default tail.
    Put(_tail.Get(), body.size() > 1 ? body[1] : DefaultLook(SpriteList::TovikDefualtTail));
    Put(_legBack.Get(), leg.front());
    Put(_legFront.Get(), leg.front());
    Put(_hand.Get(), hand.front());
}

std::string UIStatFigureView::HeadSprite() const {
    return SpriteOf(_head.Get());
}

std::string UIStatFigureView::BodySprite() const {
    return SpriteOf(_body.Get());
}

std::string UIStatFigureView::LegSprite() const {
    // Dress gives both legs the same sprite, so reading the back one is enough.
    return SpriteOf(_legBack.Get());
}
