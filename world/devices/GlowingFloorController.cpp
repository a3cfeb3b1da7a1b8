/*
 * Switches a set of floor tiles on and off, hides lit tiles the camera can't see and sends waves
 * of glow across them. Start prepares the idle material, colours and collapses the tiles and
 * records their bounding spheres; LateUpdate then tests the spheres against the camera and passes
 * on changes. Those changes reach the tiles only while _isOn is true. A ripple just hands each
 * tile in range a delay, and the tile runs its own glow.
 */
#include "world/devices/GlowingFloorController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "player/CameraController.h"
#include "player/PlayerController.h"
#include "world/devices/GlowingFloorTile.h"

HOPLIN_REGISTER_COMPONENT(LightenGroundController);

namespace {

constexpr float kPlayerRippleRadius = 300.0f;
constexpr float kTerminatorRippleRadius = 25.0f;
// The wait at a ripple's rim. Both ripples share it, so the player's travels faster: 300 units in
// 0.5 s against 25.
constexpr float kRippleMaxDelay = 0.5f;
constexpr float kTileTolerance = 0.8f;

}  // namespace

void LightenGroundController::Start() {
    // A copy, so the colours set here don't change the library's material for its other users.
    _idleMaterial = engine::Material::CopyOf(*engine::MaterialLibrary::Get(_discoIdleMaterial));
    _idleMaterial->SetColor(engine::Material::kColorChangeNewColor, _newColor);
    _idleMaterial->SetColor(engine::Material::kColorChangeTarget, _colorToChange);
    _idleMaterial->SetFloat(engine::Material::kColorChangeLuminosity, _defaultLuminosity);
    // A farm floor stops here: its tiles get no setup, and without spheres LateUpdate has nothing
    // to loop over.
    if (_isFarm) {
        return;
    }
    SetUpTiles();
    _spheres.clear();
    for (const auto& tile : _discoGroundTileList) {
        // Spheres and tiles share one index, so an empty tile reference still gets a sphere to
        // keep later entries aligned. Positions are taken once; a tile moved afterwards keeps its
        // old sphere.
        const engine::Vector3 at = tile ? tile->transform().Position() : engine::Vector3{};
        _spheres.push_back({at, kSphereRadius});
    }
    // Spheres start unseen, so the first look reports every tile in view.
    _sphereVisible.assign(_spheres.size(), false);
    // Without the camera rig the main camera serves (see LateUpdate).
    if (const CameraController* rig = CameraController::Instance()) {
        _camera = rig->MainCamera();
    }
}

void LightenGroundController::LateUpdate() {
    const engine::Camera* camera = _camera ? _camera.Get() : engine::Camera::Main();
    for (std::size_t i = 0; i < _spheres.size(); ++i) {
        // With no camera at all, tiles count as unseen.
        const bool visible = camera != nullptr && camera->IsVisible(_spheres[i]);
        if (visible != _sphereVisible[i]) {
            _sphereVisible[i] = visible;
            OnTileVisibilityChanged(static_cast<int>(i), visible);
        }
    }
}

// Colour c starts at 0 and advances before each tile takes it, so the first tile takes colour 1.
void LightenGroundController::SetUpTiles() {
    std::size_t colour = 0;
    for (const auto& reference : _discoGroundTileList) {
        LightenGroundTileView* tile = reference.Get();
        if (tile == nullptr) {
            continue;
        }
        // With three colours the tiles take 1, 2, 0, 1 and so on; an empty reference uses up no
        // colour. With an empty list the index stays 0 and the glow falls back to white.
        if (!_glowColorList.empty()) {
            colour = (colour + 1) % _glowColorList.size();
        }
        const engine::Color glow = _glowColorList.empty() ? engine::Color::White() : _glowColorList[colour];
        tile->SetIdleMaterial(_idleMaterial);
        tile->SetupLightenTile(_glowColorList, static_cast<int>(colour), false, false, false, _colorToChange,
                               glow, _defaultLuminosity, _glowLuminosity, _glowfadeOutDuration, 0.0f,
                               kTileTolerance);
        tile->CollapseOptimize();
    }
    _isOn = false;
}

void LightenGroundController::OnTileVisibilityChanged(int index, bool visible) {
    // While the floor is off its tiles stay collapsed, so a change in view must not activate them.
    if (!_isOn || index < 0 || static_cast<std::size_t>(index) >= _discoGroundTileList.size()) {
        return;
    }
    LightenGroundTileView* tile = _discoGroundTileList[static_cast<std::size_t>(index)].Get();
    if (tile == nullptr) {
        return;
    }
    tile->gameObject().SetActive(visible);
    if (engine::Collider2D* collider = tile->TileCollider()) {
        collider->SetEnabled(visible);
    }
}

// Switches on tiles up to and including the radius but collapses none beyond it. Without a player,
// distances are measured from a default vector.
void LightenGroundController::LightUpPartial(float radius) {
    const PlayerController* player = PlayerController::Instance();
    const engine::Vector3 centre = player ? player->transform().Position() : engine::Vector3{};
    for (const auto& tile : _discoGroundTileList) {
        if (tile && engine::Vector3::Distance(tile->transform().Position(), centre) <= radius) {
            tile->ExpandOptimize();
        }
    }
    _isOn = true;
}

void LightenGroundController::CollapseAll() {
    for (const auto& tile : _discoGroundTileList) {
        if (tile) {
            tile->CollapseOptimize();
        }
    }
    _isOn = false;
}

void LightenGroundController::LightUpAll() {
    for (const auto& tile : _discoGroundTileList) {
        if (tile) {
            tile->ExpandOptimize();
        }
    }
    _isOn = true;
}

void LightenGroundController::LightUpInRippleOrder(LightenGroundTileView* /*selectedLightBox*/) {
    if (!_isOn) {
        for (const auto& tile : _discoGroundTileList) {
            if (tile) {
                tile->ExpandOptimize();
            }
        }
        // SetUpTiles collapses the tiles and clears _isOn, so LightUpAll has to follow it.
        SetUpTiles();
        LightUpAll();
    }
    _isOn = true;
}

void LightenGroundController::GlowFromPlayer() {
    const PlayerController* player = PlayerController::Instance();
    if (player != nullptr && player->IsInCombat()) {
        InvokeRippleEffect(player->transform().Position(), kPlayerRippleRadius, kRippleMaxDelay);
    }
}

void LightenGroundController::GlowFromTerminator() {
    if (const engine::Transform* terminator = _terminatorTransform.Get()) {
        InvokeRippleEffect(terminator->Position(), kTerminatorRippleRadius, kRippleMaxDelay);
    }
}

void LightenGroundController::InvokeRippleEffect(engine::Vector3 position, float radius, float maxDelay) {
    for (const auto& tile : _discoGroundTileList) {
        if (!tile) {
            continue;
        }
        const engine::Vector3 at = tile->transform().Position();
        const float dx = at.x - position.x;
        const float dy = at.y - position.y;
        const float squared = dx * dx + dy * dy + at.z * at.z;
        if (squared <= radius * radius) {
            // The wait grows in step with distance, from 0 at the centre to maxDelay at the rim: a
            // distance of 150 with radius 300 and maxDelay 0.5 gives 0.25 s. The radius has to be
            // above 0, as it divides.
            tile->FadeGlow(std::sqrt(squared) / radius * maxDelay);
        }
    }
}

// Here the wait follows rank, not distance: tiles are sorted nearest first and each starts
// kTileStepSeconds after the one before, so the eleventh starts at 0.1 s.
void LightenGroundController::InvokeRippleEffect(const LightenGroundTileView& selectedLightBox,
                                                 float radius) {
    const engine::Vector3 centre = selectedLightBox.transform().Position();
    std::vector<std::pair<float, LightenGroundTileView*>> reached;
    for (const auto& tile : _discoGroundTileList) {
        if (!tile) {
            continue;
        }
        const float squared = (tile->transform().Position() - centre).SqrMagnitude();
        if (squared <= radius * radius) {
            reached.emplace_back(squared, tile.Get());
        }
    }
    // Squared distances give the same order without square roots; the stable sort leaves equally
    // distant tiles in list order.
    std::stable_sort(reached.begin(), reached.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < reached.size(); ++i) {
        // FadeGlow ignores inactive tiles, yet they keep their rank, so their slot passes unlit.
        reached[i].second->FadeGlow(static_cast<float>(i) * kTileStepSeconds);
    }
}

HOPLIN_METHODS(LightenGroundController) {
    m.Add("LightUpAll", &LightenGroundController::LightUpAll);
    m.Add("CollapseAll", &LightenGroundController::CollapseAll);
    m.Add("GlowFromPlayer", &LightenGroundController::GlowFromPlayer);
    m.Add("GlowFromTerminator", &LightenGroundController::GlowFromTerminator);
}
