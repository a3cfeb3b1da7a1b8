/*
 * Gives the character code an adapter that looks an item's pictures up in the catalogue at each
 * call, with null when the catalogue or the item is missing.
 */
#include "economy/Equipment/EquipmentWardrobe.h"

#include "economy/Equipment/EquipmentAsset.h"
#include "economy/Shop/ShopTables.h"
#include "player/PlayerConcerns.h"

namespace {

class CatalogueWardrobe : public PlayerConcerns::Wardrobe {
public:
    const std::vector<std::string>* EquipmentSprite(EquipmentTypes::EquipmentID id) const override {
        const EquipmentAsset* catalogue = ShopTables::Equipment();
        const EquipmentData* item = catalogue ? catalogue->Find(id) : nullptr;
        return item ? &item->EquipmentSprite : nullptr;
    }
};

}  // namespace

namespace EquipmentWardrobe {

void Install() {
    // Static, so the pointer handed over stays valid after Install returns.
    static CatalogueWardrobe wardrobe;
    PlayerConcerns::InstallWardrobe(&wardrobe);
}

}  // namespace EquipmentWardrobe
