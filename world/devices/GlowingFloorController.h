#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/MathFields.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "world/devices/GlowingFloorTile.h"

// The glowing floor: a set of tiles that the disco look switches on around the player, that
// follow the camera's view while on (tiles out of view rest inactive, tested once a frame), and that ripples
// of glow cross from the player in combat or from the terminator bot's blows.
class LightenGroundController : public engine::Component {
    HOPLIN_COMPONENT(LightenGroundController)
public:
    // The idle look of a resting tile (content/sprites/materials); copied at start.
    std::string _discoIdleMaterial = "TileIdle";
    std::vector<engine::Color> _glowColorList;
    float _glowLuminosity = 2.0f;
    float _glowfadeOutDuration = 0.6f;
    engine::Color _colorToChange = engine::Color::White();
    engine::Color _newColor = engine::Color::White();
    float _defaultLuminosity = 1.0f;
    std::vector<engine::Ref<LightenGroundTileView>> _discoGroundTileList;
    bool _isFarm = false;
    // The terminator bot, when there is one in the scene.
    engine::TransformRef _terminatorTransform;

    template <class V>
    void Fields(V& v) {
        Component::Fields(v);
        v("_discoIdleMaterial", _discoIdleMaterial);
        v("_glowColorList", _glowColorList);
        v("_glowLuminosity", _glowLuminosity);
        v("_glowfadeOutDuration", _glowfadeOutDuration);
        v("_colorToChange", _colorToChange);
        v("_newColor", _newColor);
        v("_defaultLuminosity", _defaultLuminosity);
        v("_discoGroundTileList", _discoGroundTileList);
        v("_isFarm", _isFarm);
        v("_terminatorTransform", _terminatorTransform);
    }

    void Start() override;
    void LateUpdate() override;

    void LightUpPartial(float radius);
    void CollapseAll();
    void LightUpAll();
    void LightUpInRippleOrder(LightenGroundTileView* selectedLightBox);
    void GlowFromPlayer();
    void GlowFromTerminator();
    void InvokeRippleEffect(engine::Vector3 position, float radius, float maxDelay);
    void InvokeRippleEffect(const LightenGroundTileView& selectedLightBox, float radius);

    bool IsOn() const { return _isOn; }

    static constexpr float kSphereRadius = 15.0f;
    static constexpr float kTileStepSeconds = 0.01f;

private:
    void SetUpTiles();
    void OnTileVisibilityChanged(int index, bool visible);

    bool _isOn = false;
    engine::MaterialPtr _idleMaterial;
    // One bounding sphere per tile and whether the camera saw it at the last look.
    std::vector<engine::BoundingSphere> _spheres;
    std::vector<bool> _sphereVisible;
    engine::Ref<engine::Camera> _camera;
};
