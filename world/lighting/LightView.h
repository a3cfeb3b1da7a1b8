/*
 * Declares a lamp whose public fields are settings, visited by name in Fields, and whose private
 * ones are runtime state. Awake has to run before a switch, since it sets the target colours and
 * the current mode. After that the trigger callbacks and Update switch the lamp by themselves,
 * while TurnOnLight, TurnOffLight and ChangeLightColor let other code do it.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/MathFields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "foundation/data/AudioTypes.h"

// A room lamp: a bulb and a light cone drawn as sprites, with a near and a far particle effect.
// It fades on when the player walks into its trigger and off after a delay or when the player
// leaves, can blink in a loop, can send its far effect after the player, and can be recoloured
// by other room devices.
class LightView : public engine::Component {
    HOPLIN_COMPONENT(LightView)
public:
    // AnimateOn tests for Blink alone, so a value added here behaves like Normal until it gets a
    // branch there.
    enum class LightModeType : int { Normal = 0, Blink = 1 };
    HOPLIN_NESTED_ENUM(LightModeType, Normal, Blink)

    LightModeType _defultLightModeType = LightModeType::Normal;
    engine::Color _lightColor = engine::Color::White();
    float _lightBlendDuration = 0.3f;
    AudioTypes::SoundEffectType _lightOnSound = AudioTypes::SoundEffectType::LightFlickerOn;
    bool _turnOnAtBegining = false;
    // Blocks both ways the lamp goes dark by itself, the delay and the player's leaving; a direct
    // TurnOffLight call still works.
    bool _turnOnForever = false;
    bool _turnOffWhenLeaveTrigger = false;
    bool _lightTraceTarget = false;
    bool _turnOffOverTime = true;
    // In seconds, and used while _turnOffOverTime is set and _turnOnForever is not.
    float _turnOffDelay = 3.0f;
    engine::Ref<engine::SpriteRenderer> _lightBulbSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> _lightSourceSpriteRenderer;
    engine::Ref<engine::ParticleSystem> _lightSourceParticleSystem;
    engine::Ref<engine::ParticleSystem> _lightDestinationParticleSystem;

    // The strings, odd spellings included, are the names the visitor sees; a changed string no
    // longer matches data stored under the old one.
    template <class V>
    void Fields(V& v) {
        Component::Fields(v);
        v("_defultLightModeType", _defultLightModeType);
        v("_lightColor", _lightColor);
        v("_lightBlendDuration", _lightBlendDuration);
        v("_lightOnSound", _lightOnSound);
        v("_turnOnAtBegining", _turnOnAtBegining);
        v("_turnOnForever", _turnOnForever);
        v("_turnOffWhenLeaveTrigger", _turnOffWhenLeaveTrigger);
        v("_lightTraceTarget", _lightTraceTarget);
        v("_turnOffOverTime", _turnOffOverTime);
        v("_turnOffDelay", _turnOffDelay);
        v("_lightBulbSpriteRenderer", _lightBulbSpriteRenderer);
        v("_lightSourceSpriteRenderer", _lightSourceSpriteRenderer);
        v("_lightSourceParticleSystem", _lightSourceParticleSystem);
        v("_lightDestinationParticleSystem", _lightDestinationParticleSystem);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void TurnOnLight();
    void TurnOffLight();
    void ChangeLightColor(engine::Color color, float blendDuration, LightModeType mode);

    // Turns false as soon as the fade-out begins, while the sprites can still be seen.
    bool IsOn() const { return _lightOn; }
    LightModeType CurrentLightMode() const { return _currentLightMode; }

    // The cone fades this much longer than the bulb.
    static constexpr float kConeExtraSeconds = 0.15f;
    static constexpr float kTraceSeconds = 3.0f;

private:
    void DeriveColours(engine::Color base);
    void KillColourTweens();
    void AnimateOn(float blendDuration);
    void TraceTo(engine::Vector3 position);
    static void Play(engine::ParticleSystem* effect);
    static void StopEffect(engine::ParticleSystem* effect);

    engine::TransformRef _lightDestinationParticleSystemTransform;
    // World x and y of the far effect as Awake found it, the end point of the trace once the
    // player leaves.
    engine::Vector2 _lightDestinationParticleSystemOriginalPosition{0.0f, 0.0f};
    LightModeType _currentLightMode = LightModeType::Normal;
    float _turnOffDelayTimer = 0.0f;
    bool _lightOn = false;
    // These six are alpha variants of one base colour and are rewritten together by DeriveColours,
    // so they stay in step.
    engine::Color _bulbSpriteTargetColor;
    engine::Color _lightSourceSpriteTargetColor;
    engine::Color _bulbSpriteOffColor;
    engine::Color _lightSourceSpriteOffColor;
    engine::Color _lightSourceFxTargetColor;
    engine::Color _lightDestinationFxColor;
    engine::Tween _bulbSpriteTween;
    engine::Tween _lightSoruceSpriteTween;
    // KillColourTweens leaves this one alone, so the glow can finish its way home after the lamp
    // is switched off.
    engine::Tween _traceTween;
};
