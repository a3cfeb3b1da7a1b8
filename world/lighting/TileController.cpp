/*
 * Gives the world's renderers one common material and moves that material's greyscale value
 * between day and night. Start must run first: it fetches the material, assigns it, gathers the
 * indoor sprites and makes one tween slot per renderer. The four switch methods then just choose
 * lists and an end value, and Blend does the work slot by slot.
 */
#include "world/lighting/TileController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/tween/ColorTweens.h"
#include "world/devices/GlowingFloorController.h"

HOPLIN_REGISTER_COMPONENT(TileController);

void TileController::Start() {
    material_ = engine::MaterialLibrary::Get(_nightMaterial);
    for (const auto& renderer : _outdoorTilemapRendereList) {
        // A slot is added even for an empty reference, because Blend pairs renderer and tween by
        // index and a skipped slot would shift the later pairs.
        _outdoorTilemapTween.emplace_back();
        if (renderer) {
            renderer->SetSharedMaterial(material_);
        }
    }
    for (const auto& renderer : _indoorTilemapRendererList) {
        _indoorTilemapTween.emplace_back();
        if (renderer) {
            renderer->SetSharedMaterial(material_);
        }
    }
    std::vector<engine::SpriteRenderer*> found;
    for (const auto& parent : _indoorGameObjectList) {
        if (!parent) {
            continue;
        }
        found.clear();
        parent->GetComponentsInChildren(found);
        for (engine::SpriteRenderer* sprite : found) {
            // A sprite can be found twice, for example when one listed parent stands below
            // another, or can be in the list already; it must get a single slot.
            const bool known = std::any_of(_otherSpriteRenderersList.begin(), _otherSpriteRenderersList.end(),
                                           [sprite](const auto& kept) { return kept.Get() == sprite; });
            if (known) {
                continue;
            }
            // Slot and renderer are added in the same pass, which keeps both lists equally long.
            _otherRendererTween.emplace_back();
            sprite->SetSharedMaterial(material_);
            _otherSpriteRenderersList.emplace_back(sprite);
        }
    }
}

// Every renderer shares the one material, so each slot's tween moves the same value; a new
// switch kills the slot's running tween first so two never fight.
template <class R>
void TileController::Blend(const std::vector<engine::Ref<R>>& renderers, std::vector<engine::Tween>& tweens,
                           float end, float duration) {
    // Before Start has run the slot lists are empty, so the loop ends at once and a switch changes
    // nothing.
    for (std::size_t i = 0; i < renderers.size() && i < tweens.size(); ++i) {
        tweens[i].Kill();
        R* renderer = renderers[i].Get();
        // An empty reference or a renderer without a material is passed over, after its old tween
        // was killed.
        engine::Material* material = renderer ? renderer->SharedMaterial().get() : nullptr;
        if (material == nullptr) {
            continue;
        }
        if (duration <= 0.0f) {
            // At once, not at the next tween step: the first frame must not show the old look.
            material->SetFloat(engine::Material::kGreyscaleBlend, end);
            continue;
        }
        // Starts from the material's present value, so a switch made halfway, say at 0.4, goes on
        // from 0.4. The callbacks hold a bare pointer, so the material must outlive the tween.
        tweens[i] =
            engine::DOFloat(
                [material] { return material->GetFloat(engine::Material::kGreyscaleBlend); },
                [material](float value) { material->SetFloat(engine::Material::kGreyscaleBlend, value); },
                end, duration)
                .SetTarget(this);
    }
}

void TileController::SwitchIndoorToDay(float duration) {
    Blend(_indoorTilemapRendererList, _indoorTilemapTween, 0.0f, duration);
    Blend(_otherSpriteRenderersList, _otherRendererTween, 0.0f, duration);
}

void TileController::SwitchIndoorToNight(float duration) {
    Blend(_indoorTilemapRendererList, _indoorTilemapTween, _nightBlendValue, duration);
    Blend(_otherSpriteRenderersList, _otherRendererTween, _nightBlendValue, duration);
}

void TileController::SwitchOutdoorToDay(float duration) {
    Blend(_outdoorTilemapRendereList, _outdoorTilemapTween, 0.0f, duration);
}

void TileController::SwitchOutdoorToNight(float duration) {
    Blend(_outdoorTilemapRendereList, _outdoorTilemapTween, _nightBlendValue, duration);
}

void TileController::GlowFromTerminator() {
    if (LightenGroundController* floor = _discoGroundController.Get()) {
        // Without a floor set, the request is dropped silently.
        floor->GlowFromTerminator();
    }
}

void TileController::GlowFromPlayer() {
    if (LightenGroundController* floor = _discoGroundController.Get()) {
        floor->GlowFromPlayer();
    }
}

// Binds the two glow requests by string; the day and night switches, which take a duration, are
// not in this table.
HOPLIN_METHODS(TileController) {
    m.Add("GlowFromTerminator", &TileController::GlowFromTerminator);
    m.Add("GlowFromPlayer", &TileController::GlowFromPlayer);
}
