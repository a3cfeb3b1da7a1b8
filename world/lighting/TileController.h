/*
 * Declares the single controller that holds the renderers to blend, the material they share and
 * the tweens that move it. The public lists are settings visited by Fields, while the private ones
 * are filled by Start and used by the switch methods.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/tween/Tween.h"
#include "world/devices/GlowingFloorController.h"

// The world's day and night look: every managed tilemap and indoor sprite shares one night
// material, whose "_GreyscaleBlend" the room controller blends between day (0) and night. It
// also forwards the glowing floor's two glow requests.
class TileController : public engine::Singleton<TileController> {
    HOPLIN_COMPONENT(TileController)
public:
    std::vector<engine::Ref<engine::TilemapRenderer>> _outdoorTilemapRendereList;
    std::vector<engine::Ref<engine::TilemapRenderer>> _indoorTilemapRendererList;
    // Parents rather than sprites: Start searches their children once, so a sprite added below
    // them later is not picked up.
    std::vector<engine::Ref<engine::GameObject>> _indoorGameObjectList;
    engine::Ref<engine::Tilemap> _undropableTileMap;
    // The material's name in content/sprites/materials.
    std::string _nightMaterial = "NightBlend";
    // The end value of both night switches; the day switches go to 0.
    float _nightBlendValue = 1.0f;
    engine::Ref<LightenGroundController> _discoGroundController;

    template <class V>
    void Fields(V& v) {
        v("_outdoorTilemapRendereList", _outdoorTilemapRendereList);
        v("_indoorTilemapRendererList", _indoorTilemapRendererList);
        v("_indoorGameObjectList", _indoorGameObjectList);
        v("_undropableTileMap", _undropableTileMap);
        v("_nightMaterial", _nightMaterial);
        v("_nightBlendValue", _nightBlendValue);
        v("_discoGroundController", _discoGroundController);
    }

    void Start() override;

    void SwitchIndoorToDay(float duration);
    void SwitchIndoorToNight(float duration);
    void SwitchOutdoorToDay(float duration);
    void SwitchOutdoorToNight(float duration);
    void GlowFromTerminator();
    void GlowFromPlayer();

    // Null when no such tilemap is set, so callers have to check.
    engine::Tilemap* UndropableTilemap() const { return _undropableTileMap.Get(); }
    // Empty until Start has fetched the material.
    const engine::MaterialPtr& NightMaterial() const { return material_; }
    // Counts the sprites after duplicates were left out.
    std::size_t OtherSpriteCount() const { return _otherSpriteRenderersList.size(); }

private:
    template <class R>
    void Blend(const std::vector<engine::Ref<R>>& renderers, std::vector<engine::Tween>& tweens, float end,
               float duration);

    engine::MaterialPtr material_;
    std::vector<engine::Ref<engine::SpriteRenderer>> _otherSpriteRenderersList;
    // Each tween list runs parallel to a renderer list: slot i belongs to renderer i. Adding to or
    // removing from one alone would make Blend kill and start tweens for the wrong renderer.
    std::vector<engine::Tween> _outdoorTilemapTween;
    std::vector<engine::Tween> _indoorTilemapTween;
    std::vector<engine::Tween> _otherRendererTween;
};
