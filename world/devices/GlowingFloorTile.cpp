/*
 * Lights a floor tile when a player, enemy or player bot steps on it, pulses it while they stay
 * and fades it when they leave; a ripple can also flash it through FadeGlow. Two materials take
 * part: the tile's own copy, which the tweens write to, and a default one shown at rest. A glow
 * swaps the renderer to the copy, and the end of the fade swaps it back. Awake has to run first,
 * since it creates the copy that the glow code uses without a test.
 */
#include "world/devices/GlowingFloorTile.h"

#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ColorTweens.h"
#include "foundation/pools/PoolController.h"

HOPLIN_REGISTER_COMPONENT(LightenGroundTileView);

namespace {

constexpr float kInstantSeconds = 0.01f;
constexpr float kBlurInSeconds = 0.1f;
constexpr float kPulseSeconds = 1.0f;

}  // namespace

void LightenGroundTileView::Awake() {
    _tileCollider = gameObject().GetComponent<engine::Collider2D>();
    engine::SpriteRenderer* renderer = gameObject().GetComponent<engine::SpriteRenderer>();
    _tileSpriteRenderer = renderer;
    // Without a renderer, or with one that has no material, the copy is made from the library's
    // TileGlow. Each tile needs its own copy, or the glow of one would show on others using the
    // same material.
    const engine::MaterialPtr base = renderer && renderer->SharedMaterial()
                                         ? renderer->SharedMaterial()
                                         : engine::MaterialLibrary::Get("TileGlow");
    _tileMaterial = engine::Material::CopyOf(*base);
    if (renderer != nullptr) {
        renderer->SetSharedMaterial(_tileMaterial);
    }
    _tileMaterial->SetFloat(engine::Material::kColorChangeLuminosity, _defaultLuminosity);
    _tileMaterial->SetColor(engine::Material::kColorChangeTarget, _colorToChange);
    _tileMaterial->SetColor(engine::Material::kColorChangeNewColor, _defaultColor);
    _tileMaterial->SetFloat(engine::Material::kColorChangeTolerance, _tolerance);
    _isStaying = false;
    _stayTimer = 0.0f;
    if (_optimizeEnable && _tileCollider.Get() != nullptr) {
        _tileCollider->SetEnabled(false);
    }
}

void LightenGroundTileView::SetupLightenTile(const std::vector<engine::Color>& colorList,
                                             int initialColorIndex, bool enableSwitchColorOnStep,
                                             bool blurOnGlow, bool enableOnStepEffect,
                                             engine::Color colorToChange, engine::Color defaultColor,
                                             float defaultLuminosity, float glowLuminosity,
                                             float fadeDuration, float blurIntensity, float tolerance) {
    _glowColorList = colorList;
    _currentColorIndex = initialColorIndex;
    // An index outside the list leaves _currentColor as it was, which covers an empty list with
    // index 0.
    if (initialColorIndex >= 0 && static_cast<std::size_t>(initialColorIndex) < colorList.size()) {
        _currentColor = colorList[static_cast<std::size_t>(initialColorIndex)];
    }
    _defaultLuminosity = defaultLuminosity;
    _glowLuminosity = glowLuminosity;
    _colorToChange = colorToChange;
    _switchColorOnStep = enableSwitchColorOnStep;
    _defaultColor = defaultColor;
    _blurOnGlow = blurOnGlow;
    _fadeDuration = fadeDuration;
    _enableOnStepVfx = enableOnStepEffect;
    _blurIntensity = blurIntensity;
    _tolerance = tolerance;
    _optimizeEnable = true;
    _isStaying = false;
    _stayTimer = 0.0f;
    // The tile's own copy is prepared even if the default material is shown below, so it holds the
    // right values when the next glow swaps it in.
    _tileMaterial->SetColor(engine::Material::kColorChangeNewColor, _defaultColor);
    _tileMaterial->SetColor(engine::Material::kColorChangeTarget, _colorToChange);
    _tileMaterial->SetFloat(engine::Material::kColorChangeLuminosity, _defaultLuminosity);
    _tileMaterial->SetFloat(engine::Material::kColorChangeTolerance, _tolerance);
    if (engine::SpriteRenderer* renderer = _tileSpriteRenderer.Get(); renderer && _defaultMaterial) {
        renderer->SetSharedMaterial(_defaultMaterial);
    }
}

void LightenGroundTileView::ExpandOptimize() {
    transform().SetLocalScale({1.0f, 1.0f, 0.0f});
    if (engine::Collider2D* collider = _tileCollider.Get()) {
        collider->SetEnabled(true);
    }
    gameObject().SetActive(true);
}

void LightenGroundTileView::CollapseOptimize() {
    gameObject().SetActive(false);
}

float LightenGroundTileView::Luminosity() const {
    return _tileMaterial->GetFloat(engine::Material::kColorChangeLuminosity);
}

void LightenGroundTileView::FadeGlow(float delay) {
    // Drops the request for an inactive tile, so ripples don't wake tiles that are collapsed or
    // out of view.
    if (!gameObject().ActiveInHierarchy()) {
        return;
    }
    _fadeGlowRoutine = StartRoutine(StartFadeGlow(delay));
}

engine::Routine LightenGroundTileView::StartFadeGlow(float delay) {
    co_await engine::WaitForSeconds{delay};
    // Both calls run in the same step. SetInstantGlow swaps in the tile's own material, which
    // SetFadeGlow does not do itself; SetFadeGlow then kills the tweens just started and sets the
    // peak values directly, so the flash begins at full glow.
    SetInstantGlow();
    SetFadeGlow();
}

// These tweens write to one material, so the old ones must stop before a new state starts;
// otherwise two could set the same parameter by turns.
void LightenGroundTileView::KillGlowTweens() {
    _tileTween.Kill();
    _tileColorTween.Kill();
    _blurTween.Kill();
}

engine::Tween LightenGroundTileView::FloatTween(const char* parameter, float from, float to, float duration) {
    engine::Material* material = _tileMaterial.get();
    // Written first because the tween reads its start through the getter. The lambdas hold a plain
    // pointer, so _tileMaterial must outlive the tween; don't replace the material while one runs.
    material->SetFloat(parameter, from);
    return engine::DOFloat([material, parameter] { return material->GetFloat(parameter); },
                           [material, parameter](float value) { material->SetFloat(parameter, value); }, to,
                           duration)
        .SetTarget(this);
}

void LightenGroundTileView::SetInstantGlow() {
    KillGlowTweens();
    if (engine::SpriteRenderer* renderer = _tileSpriteRenderer.Get()) {
        renderer->SetSharedMaterial(_tileMaterial);
    }
    engine::Material* material = _tileMaterial.get();
    // Colour restarts from the default one, while luminosity goes on from its present value, so a
    // step during a fade causes no jump in luminosity.
    material->SetColor(engine::Material::kColorChangeNewColor, _defaultColor);
    _tileColorTween =
        engine::DOColor(
            [material] { return material->GetColor(engine::Material::kColorChangeNewColor); },
            [material](engine::Color c) { material->SetColor(engine::Material::kColorChangeNewColor, c); },
            _currentColor, kInstantSeconds)
            .SetTarget(this);
    _tileTween =
        FloatTween(engine::Material::kColorChangeLuminosity, Luminosity(), _glowLuminosity, kInstantSeconds);
    // An effect already held is kept, so several steppers on one tile take one effect from the
    // pool; SetFadeGlow gives it back.
    if (_enableOnStepVfx && _praticleSystemTransform.Get() == nullptr) {
        if (PoolController* pools = RequireInstance<PoolController>("the glowing floor's step effect")) {
            if (engine::Transform* effect = pools->GetParticleSystemTransformAndPlay(
                    WorldTypes::EffectType::FloorGlowFx, &transform())) {
                _praticleSystemTransform = &effect->gameObject();
            }
        }
    }
    if (_blurOnGlow) {
        _blurTween =
            FloatTween(kBlurIntensity, material->GetFloat(kBlurIntensity), _blurIntensity, kBlurInSeconds);
    }
}

void LightenGroundTileView::SetFadeGlow() {
    KillGlowTweens();
    // Starts from the peak, not from the present value, so a fade out of the pulse or of an
    // unfinished flash runs the same course.
    _tileTween = FloatTween(engine::Material::kColorChangeLuminosity, _glowLuminosity, _defaultLuminosity,
                            _fadeDuration);
    if (_blurOnGlow) {
        _blurTween = FloatTween(kBlurIntensity, _blurIntensity, 0.0f, _fadeDuration);
    }
    engine::Material* material = _tileMaterial.get();
    material->SetColor(engine::Material::kColorChangeNewColor, _currentColor);
    _tileColorTween =
        engine::DOColor(
            [material] { return material->GetColor(engine::Material::kColorChangeNewColor); },
            [material](engine::Color c) { material->SetColor(engine::Material::kColorChangeNewColor, c); },
            _defaultColor, _fadeDuration)
            .SetTarget(this)
            // The tween is aimed at this tile, so it stops without completing once the tile is
            // destroyed; the plain pointer keeps the callback small enough to need no heap
            // block, and tiles fade every time something walks off them.
            .OnComplete([this] {
                // The swap waits for the end of the fade; done earlier it would cut the glow off,
                // since the tweens don't write to the default material.
                if (_optimizeEnable && _defaultMaterial) {
                    if (engine::SpriteRenderer* renderer = _tileSpriteRenderer.Get()) {
                        renderer->SetSharedMaterial(_defaultMaterial);
                    }
                }
            });
    if (_enableOnStepVfx) {
        engine::GameObject* effect = _praticleSystemTransform.Get();
        PoolController* pools = PoolController::Instance();
        if (effect != nullptr && pools != nullptr) {
            pools->ReturnPooledParticleEffect(WorldTypes::EffectType::FloorGlowFx, effect->transform());
        }
        // Cleared even when there is no pool to return to, so the next glow asks for a new effect.
        _praticleSystemTransform = nullptr;
    }
}

void LightenGroundTileView::PlayGlowLoop() {
    // The colour tween is left to finish. With _glowLuminosity at 2, the new tween goes from 2 to
    // 1 in one second and back in the next, repeating until KillGlowTweens stops it.
    _tileTween.Kill();
    _blurTween.Kill();
    _tileTween = FloatTween(engine::Material::kColorChangeLuminosity, _glowLuminosity, _glowLuminosity * 0.5f,
                            kPulseSeconds)
                     .SetLoops(-1, engine::LoopType::Yoyo);
}

void LightenGroundTileView::SwitchColor() {
    if (_glowColorList.empty()) {
        return;
    }
    // Wraps round: with three colours, index 2 is followed by 0.
    _currentColorIndex = (_currentColorIndex + 1) % static_cast<int>(_glowColorList.size());
    _currentColor = _glowColorList[static_cast<std::size_t>(_currentColorIndex)];
    if (_switchColorOnStep) {
        // Makes the new colour the resting one too, so the fade tween ends on it instead of
        // returning to the old colour.
        _defaultColor = _currentColor;
    }
    _tileMaterial->SetColor(engine::Material::kColorChangeNewColor, _currentColor);
}

bool LightenGroundTileView::CountsAsStepper(const engine::Collider2D& other) const {
    // Tags are read from the body's object, so a collider on a child of the player counts; a
    // collider without a body does not.
    const engine::Rigidbody2D* body = other.AttachedRigidbody();
    if (body == nullptr) {
        return false;
    }
    const engine::GameObject& owner = body->gameObject();
    return owner.CompareTag("Player") || owner.CompareTag("Enemy") || owner.CompareTag("PlayerBot");
}

void LightenGroundTileView::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!CountsAsStepper(other)) {
        return;
    }
    if (_switchColorOnStep) {
        // Has to come before SetInstantGlow, which aims its colour tween at _currentColor.
        SwitchColor();
    }
    SetInstantGlow();
}

void LightenGroundTileView::OnTriggerStay2D(engine::Collider2D& other) {
    if (!CountsAsStepper(other)) {
        return;
    }
    _stayTimer += engine::Time::FixedDeltaTime();
    // _isStaying keeps later calls from restarting the loop. For one body, steps of 0.25 s and a
    // threshold of 1 s start it on the fourth call.
    if (_stayTimer >= _stayThreshold && !_isStaying) {
        _isStaying = true;
        PlayGlowLoop();
    }
}

void LightenGroundTileView::OnTriggerExit2D(engine::Collider2D& other) {
    if (!CountsAsStepper(other)) {
        return;
    }
    SetFadeGlow();
    _isStaying = false;
    _stayTimer = 0.0f;
}
