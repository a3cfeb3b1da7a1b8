/*
 * Answers view look-ups from the asset's tables: a sprite by index or by weight, a colour by
 * weight, a video by type. Each look-up finds its table entry first and returns nothing when there
 * is none, so callers must test the result before use. An item is first turned into a list type
 * and then follows the same path as a direct list request. The look-ups are const and hand back
 * copies, so a result does not depend on the table afterwards.
 */
#include "foundation/data/SpriteAsset.h"

#include "devtools/logging/Debug.h"
#include "foundation/data/WeightedPick.h"

namespace {

using ItemType = CurrencyTypes::ItemType;
using ListType = SpriteAsset::SpriteListType;

std::string ListName(ListType type) {
    return std::string(engine::EnumName(type));
}

std::optional<std::string> SpriteOfEntry(const SpriteAsset::SpriteData& entry, int dataIndex, ListType type) {
    // A plain entry ignores dataIndex, and its Sprite may be an empty name, which is still
    // returned as a value.
    if (!entry.UseAsKey) {
        return entry.Sprite;
    }
    const auto found = entry.SpriteDictionary.find(dataIndex);
    // With keys 1 and 3, index 2 ends here: there is no fallback to Sprite or to a neighbouring
    // key.
    if (found == entry.SpriteDictionary.end()) {
        Debug::LogWarning("Sprite list " + ListName(type) + " has no sprite for index " +
                          std::to_string(dataIndex));
        return std::nullopt;
    }
    return found->second;
}

}  // namespace

std::optional<std::string> SpriteAsset::GetSprite(SpriteListType type, int dataIndex) const {
    const std::vector<SpriteData>* list = SpriteListDictionary.Find(type);
    // The null test must come first, since empty() reads through the pointer; front() below needs
    // at least one entry.
    if (list == nullptr || list->empty()) {
        Debug::LogWarning("Sprite list " + ListName(type) + " is missing or empty");
        return std::nullopt;
    }
    return SpriteOfEntry(list->front(), dataIndex, type);
}

std::optional<std::string> SpriteAsset::GetSprite(ItemType item, int dataIndex) const {
    return GetSprite(SpriteListOf(item), dataIndex);
}

SpriteAsset::SpriteListType SpriteAsset::SpriteListOf(ItemType item) {
    switch (item) {
        case ItemType::MissionGuardHat:
            return ListType::MissionItem_GuardHat;
        case ItemType::MissionEliteBackpack:
            return ListType::MissionItem_EliteBackpack;
        case ItemType::MissionConstructionHat:
            return ListType::MissionItem_ConstructionHat;
        case ItemType::MissionDroneBlade:
            return ListType::MissionItem_DroneBlade;
        case ItemType::MissionJohnHat:
            return ListType::MissionItem_JohnHat;
        case ItemType::MissionTinyTimWings:
            return ListType::MissionItem_TinyTimWings;
        case ItemType::MissionScientistHat:
            return ListType::MissionItem_ScientistHat;
        case ItemType::MissionFlyerWings:
            return ListType::MissionItem_FlyerWings;
        case ItemType::MissionMadGoggles:
            return ListType::MissionItem_MadGoggles;
        case ItemType::MissionBigJohnPylon:
            return ListType::MissionItem_BigJohnPylon;
        case ItemType::MissionSuperScientistHat:
            return ListType::MissionItem_SuperScientistHat;
        case ItemType::MissionNanoBotCargo:
            return ListType::MissionItem_NanoBotCargo;
        case ItemType::MissionChefSpatular:
            return ListType::MissionItem_ChefSpatular;
        case ItemType::MissionGoldenChefSpatular:
            return ListType::MissionItem_GoldenChefSpatular;
        case ItemType::MissionConstructionGoggles:
            return ListType::MissionItem_ConstructionGoggles;
        // An item without a case gets this list and no warning, so a new mission item needs its
        // own case above.
        default:
            return ListType::LaserTransmitter;
    }
}

std::optional<std::string> SpriteAsset::GetRandomSprite(SpriteListType type) const {
    const std::vector<SpriteData>* list = SpriteListDictionary.Find(type);
    if (list == nullptr || list->empty()) {
        Debug::LogWarning("Sprite list " + ListName(type) + " is missing or empty; no sprite drawn");
        return std::nullopt;
    }
    // Weights are relative: with 1, 1 and 2 the total is 4, and a draw of 2.5 leaves 1.5, 0.5,
    // then -1.5, so the third entry wins. The drawn entry's Sprite is taken whatever its UseAsKey
    // says.
    return PickByWeight(*list, [](const SpriteData& entry) { return entry.SpriteSelectionProbabilityValue; })
        .Sprite;
}

std::optional<engine::Color> SpriteAsset::GetRandomColor(ColorListType type) const {
    const std::vector<ColorData>* list = ColorListDictionary.Find(type);
    if (list == nullptr || list->empty()) {
        Debug::LogWarning("Colour list " + std::string(engine::EnumName(type)) + " is missing or empty");
        return std::nullopt;
    }
    // PickByWeight returns a reference into the list and needs a non-empty one, which the test
    // above ensures; the colour is copied out of it.
    return PickByWeight(*list, [](const ColorData& entry) { return entry.ColorSelectionProbabilityValue; })
        .Color;
}

std::optional<std::string> SpriteAsset::GetVideo(VideoType type) const {
    const std::string* video = VideoDictionary.Find(type);
    // No warning here, unlike the list look-ups: a missing video simply gives nothing.
    return video != nullptr ? std::optional<std::string>(*video) : std::nullopt;
}
