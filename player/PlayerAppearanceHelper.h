#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "player/CharacterSpriteRenderer.h"
#include "player/data/EquipmentSlotTypes.h"
#include "player/data/PlayerEquipSaveData.h"

// Dresses the character's head, hand, leg, body and tail with the equipped items, or with each
// slot's default look. The character and the stats screen have one each.
class PlayerAppearanceHelper : public engine::Component {
    HOPLIN_COMPONENT(PlayerAppearanceHelper)
public:
    using Equipment = EquipmentSlotTypes::Equipment;

    CharacterSpriteRenderer _headSpriteRenderer;
    CharacterSpriteRenderer _handSpriteRenderer;
    CharacterSpriteRenderer _legSpriteRenderer;
    CharacterSpriteRenderer _tailSpriteRenderer;
    CharacterSpriteRenderer _bodySpriteRenderer;

    template <class V>
    void Fields(V& v) {
        v("_headSpriteRenderer", _headSpriteRenderer);
        v("_handSpriteRenderer", _handSpriteRenderer);
        v("_legSpriteRenderer", _legSpriteRenderer);
        v("_tailSpriteRenderer", _tailSpriteRenderer);
        v("_bodySpriteRenderer", _bodySpriteRenderer);
    }

    void Awake() override;

    // The world character (and the fitting renderers) from the saved loadout.
    void UpdateTovikCharacter();
    // With isPreview only the fitting renderers change, from previewData; without it both kinds
    // are dressed from the saved loadout.
    void UpdateStatCharacter(const PlayerEquipSaveData& previewData, bool isPreview);
    void SetEquipment(Equipment equipmentType, bool isPreview);
    static void SetSpriteRenderer(const std::string& sprite,
                                  const std::vector<engine::Ref<engine::SpriteRenderer>>& renderers);

private:
    void DressAll(bool isPreview);

    PlayerEquipSaveData fittingData_;
    std::map<Equipment, CharacterSpriteRenderer*> playerSpriteRendererDict_;
};
