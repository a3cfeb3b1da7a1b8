/*
 * Declares a floor tile component that is driven from two sides: the engine enters through Awake
 * and the three trigger overrides, other code through the public glow, colour and optimize
 * methods. Both sides meet in one set of private state: two materials, three tween handles, a fade
 * routine handle, the stay timer and the current colour. The tuning values are public members that
 * a field visitor can reach by name, and SetupLightenTile takes most of them as arguments in one
 * call.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Color.h"
#include "engine/reflect/MathFields.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

namespace engine {
// Forward declarations are enough here because the header uses both types just through pointers,
// references and Ref; code that calls into them needs their full headers.
class Collider2D;
class SpriteRenderer;
}  // namespace engine

// One tile of the glowing floor: its material replaces a target colour by a glow colour with a
// tunable luminosity. It flares when the player, an enemy or a helper bot steps on it, pulses
// while something stands on it, and fades back when it is left or a ripple has passed.
class LightenGroundTileView : public engine::Component {
    HOPLIN_COMPONENT(LightenGroundTileView)
public:
    // Material parameters of the tile shader.
    static constexpr const char* kBlurIntensity = "lurIntensity";

    float _stayThreshold = 0.7f;
    engine::Color _colorToChange = engine::Color::White();
    engine::Color _defaultColor = engine::Color::White();
    // Starts empty while _currentColorIndex starts at 0, so the index names no entry until the
    // list is filled.
    std::vector<engine::Color> _glowColorList;
    float _defaultLuminosity = 1.0f;
    float _glowLuminosity = 2.0f;
    float _fadeDuration = 0.5f;
    bool _switchColorOnStep = false;
    bool _blurOnGlow = false;
    float _blurIntensity = 0.0f;
    bool _optimizeEnable = false;
    float _tolerance = 0.8f;
    bool _enableOnStepVfx = false;

    template <class V>
    void Fields(V& v) {
        // The base's fields are visited first, then this class's settings. Runtime state such as
        // _stayTimer is not visited, so a new setting needs a line here as well as a member.
        Component::Fields(v);
        v("_stayThreshold", _stayThreshold);
        v("_colorToChange", _colorToChange);
        v("_defaultColor", _defaultColor);
        v("_glowColorList", _glowColorList);
        v("_defaultLuminosity", _defaultLuminosity);
        v("_glowLuminosity", _glowLuminosity);
        v("_fadeDuration", _fadeDuration);
        v("_switchColorOnStep", _switchColorOnStep);
        v("_blurOnGlow", _blurOnGlow);
        v("_blurIntensity", _blurIntensity);
        v("_optimizeEnable", _optimizeEnable);
        v("_tolerance", _tolerance);
        v("_enableOnStepVfx", _enableOnStepVfx);
    }

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    // Three bools and five floats stand side by side, so swapped arguments still compile; check
    // their order at each call. The stay threshold and the optimize flag are not among them.
    void SetupLightenTile(const std::vector<engine::Color>& colorList, int initialColorIndex,
                          bool enableSwitchColorOnStep, bool blurOnGlow, bool enableOnStepEffect,
                          engine::Color colorToChange, engine::Color defaultColor, float defaultLuminosity,
                          float glowLuminosity, float fadeDuration, float blurIntensity, float tolerance);
    void ExpandOptimize();
    void CollapseOptimize();
    void FadeGlow(float delay);
    void SetInstantGlow();
    void SetFadeGlow();
    void PlayGlowLoop();
    void SwitchColor();
    // Replaces just the stored pointer; the renderer is not touched by this call.
    void SetIdleMaterial(engine::MaterialPtr material) { _defaultMaterial = std::move(material); }

    engine::Collider2D* TileCollider() const { return _tileCollider.Get(); }
    engine::GameObject& TileGameObject() const { return gameObject(); }
    engine::Transform& TileTransform() const { return transform(); }
    // The luminosity the tile's own material holds now.
    float Luminosity() const;
    bool IsStaying() const { return _isStaying; }
    // Answers from the cached member, unlike Luminosity, which reports what the material holds.
    engine::Color CurrentColor() const { return _currentColor; }

private:
    engine::Routine StartFadeGlow(float delay);
    void KillGlowTweens();
    bool CountsAsStepper(const engine::Collider2D& other) const;
    engine::Tween FloatTween(const char* parameter, float from, float to, float duration);

    engine::Ref<engine::SpriteRenderer> _tileSpriteRenderer;
    engine::Ref<engine::Collider2D> _tileCollider;
    engine::MaterialPtr _tileMaterial;
    engine::MaterialPtr _defaultMaterial;
    // Separate handles, so that three tweens can be held at the same time.
    engine::Tween _tileTween;
    engine::Tween _tileColorTween;
    engine::Tween _blurTween;
    float _stayTimer = 0.0f;
    bool _isStaying = false;
    engine::Ref<engine::GameObject> _praticleSystemTransform;
    engine::Color _currentColor = engine::Color::White();
    int _currentColorIndex = 0;
    engine::RoutineHandle _fadeGlowRoutine;
};
