#pragma once

// Lets the character's appearance read each item's looks from the equipment catalogue.
namespace EquipmentWardrobe {

void Install();

}  // namespace EquipmentWardrobe
