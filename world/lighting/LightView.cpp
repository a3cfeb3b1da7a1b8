/*
 * Drives a lamp whose bulb and cone fade as two separate colour tweens, with two particle effects
 * that follow them. Awake derives the colours and sets the dark state, Start applies the opening
 * state, and from then on trigger events, the delay timer in Update or a recolour switch it. The
 * ways to light it meet in AnimateOn, which goes by the current mode and relies on its caller
 * having killed the old colour tweens. The trace of the far effect runs on a tween of its own,
 * whether the lamp is lit or not.
 */
#include "world/lighting/LightView.h"

#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ColorTweens.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/audio/AudioController.h"

HOPLIN_REGISTER_COMPONENT(LightView);

namespace {

engine::Color WithAlpha(engine::Color colour, float alpha) {
    colour.a = alpha;
    return colour;
}

// The lambdas hold the bare sprite pointer, so the sprite must live as long as the tween runs.
// Taking the start from GetColor lets a fade that interrupts another begin at the colour now shown
// instead of jumping.
engine::Tween ColourTween(engine::SpriteRenderer& sprite, engine::Color end, float duration) {
    engine::SpriteRenderer* target = &sprite;
    return engine::DOColor([target] { return target->GetColor(); },
                           [target](engine::Color c) { target->SetColor(c); }, end, duration)
        .SetTarget(target);
}

bool IsPlayer(const engine::Collider2D& other) {
    return other.gameObject().CompareTag("Player");
}

}  // namespace

void LightView::Awake() {
    if (engine::ParticleSystem* far = _lightDestinationParticleSystem.Get()) {
        _lightDestinationParticleSystemTransform = &far->transform();
        // Home is read before a trace can move the effect, because OnTriggerExit2D sends it back
        // to this spot.
        const engine::Vector3 home = far->transform().Position();
        _lightDestinationParticleSystemOriginalPosition = {home.x, home.y};
    }
    // Must come before the set-up below, which reads the derived colours and not _lightColor.
    DeriveColours(_lightColor);
    if (engine::SpriteRenderer* bulb = _lightBulbSpriteRenderer.Get()) {
        bulb->SetColor(_bulbSpriteOffColor);
    }
    if (engine::SpriteRenderer* cone = _lightSourceSpriteRenderer.Get()) {
        cone->SetColor(_lightSourceSpriteOffColor);
    }
    if (engine::ParticleSystem* near = _lightSourceParticleSystem.Get()) {
        near->SetStartColor(_lightSourceFxTargetColor);
        near->Stop();
    }
    if (engine::ParticleSystem* far = _lightDestinationParticleSystem.Get()) {
        far->SetStartColor(_lightDestinationFxColor);
        far->Stop();
    }
    // The configured mode is just the opening one: ChangeLightColor replaces it, and a later
    // TurnOnLight goes on with the replacement.
    _currentLightMode = _defultLightModeType;
}

void LightView::DeriveColours(engine::Color base) {
    _bulbSpriteTargetColor = WithAlpha(base, 1.0f);
    _lightSourceSpriteTargetColor = WithAlpha(base, 0.2f);
    _bulbSpriteOffColor = WithAlpha(base, 0.0f);
    _lightSourceSpriteOffColor = WithAlpha(base, 0.0f);
    _lightSourceFxTargetColor = WithAlpha(base, 0.25f);
    _lightDestinationFxColor = WithAlpha(base, 0.25f);
}

void LightView::Start() {
    if (_turnOnAtBegining) {
        TurnOnLight();
        return;
    }
    KillColourTweens();
    if (engine::SpriteRenderer* bulb = _lightBulbSpriteRenderer.Get()) {
        bulb->SetColor(_bulbSpriteOffColor);
    }
    if (engine::SpriteRenderer* cone = _lightSourceSpriteRenderer.Get()) {
        cone->SetColor(_lightSourceSpriteOffColor);
    }
    // Returns at once for a lamp still off; one that was switched on before Start has its flag
    // cleared and its effects stopped here.
    TurnOffLight();
}

void LightView::KillColourTweens() {
    _bulbSpriteTween.Kill();
    _lightSoruceSpriteTween.Kill();
}

void LightView::Play(engine::ParticleSystem* effect) {
    if (effect != nullptr) {
        effect->Play();
    }
}

void LightView::StopEffect(engine::ParticleSystem* effect) {
    if (effect != nullptr) {
        effect->Stop();
    }
}

// The tween handles are overwritten here, so a fade that the caller left running could no longer
// be killed and would go on writing to the same sprite.
void LightView::AnimateOn(float blendDuration) {
    engine::SpriteRenderer* bulb = _lightBulbSpriteRenderer.Get();
    engine::SpriteRenderer* cone = _lightSourceSpriteRenderer.Get();
    engine::ParticleSystem* near = _lightSourceParticleSystem.Get();
    engine::ParticleSystem* far = _lightDestinationParticleSystem.Get();
    if (_currentLightMode == LightModeType::Blink) {
        // A blink loops without end and so has no completion to wait for; the effects start up
        // front instead.
        Play(near);
        Play(far);
        if (bulb != nullptr) {
            _bulbSpriteTween = ColourTween(*bulb, _bulbSpriteTargetColor, blendDuration)
                                   .SetLoops(-1, engine::LoopType::Yoyo);
        }
        if (cone != nullptr) {
            // With a blend of 0.3 the bulb takes 0.6 seconds there and back and the cone 0.9, so
            // the two drift apart and line up again every 1.8 seconds.
            _lightSoruceSpriteTween =
                ColourTween(*cone, _lightSourceSpriteTargetColor, blendDuration + kConeExtraSeconds)
                    .SetLoops(-1, engine::LoopType::Yoyo);
        }
        return;
    }
    // The tweens are aimed at the lamp's own sprites, so their callbacks never outlive the lamp.
    if (bulb != nullptr) {
        // Each effect waits for its own sprite to be fully lit: at a blend of 0.3 the near one
        // starts after 0.3 seconds and the far one after 0.45. Without the sprite there is nothing
        // to wait for, and the effect starts at once.
        _bulbSpriteTween = ColourTween(*bulb, _bulbSpriteTargetColor, blendDuration).OnComplete([this] {
            Play(_lightSourceParticleSystem.Get());
        });
    } else {
        Play(near);
    }
    if (cone != nullptr) {
        _lightSoruceSpriteTween =
            ColourTween(*cone, _lightSourceSpriteTargetColor, blendDuration + kConeExtraSeconds)
                .OnComplete([this] { Play(_lightDestinationParticleSystem.Get()); });
    } else {
        Play(far);
    }
}

void LightView::TurnOnLight() {
    if (_lightOn) {
        return;
    }
    KillColourTweens();
    _lightOn = true;
    AnimateOn(_lightBlendDuration);
}

void LightView::TurnOffLight() {
    if (!_lightOn) {
        return;
    }
    KillColourTweens();
    _lightOn = false;
    // Cleared here because TurnOnLight does not do it; the next switch-on then gets the full
    // delay.
    _turnOffDelayTimer = 0.0f;
    StopEffect(_lightSourceParticleSystem.Get());
    StopEffect(_lightDestinationParticleSystem.Get());
    if (engine::SpriteRenderer* bulb = _lightBulbSpriteRenderer.Get()) {
        _bulbSpriteTween = ColourTween(*bulb, _bulbSpriteOffColor, _lightBlendDuration);
    }
    if (engine::SpriteRenderer* cone = _lightSourceSpriteRenderer.Get()) {
        _lightSoruceSpriteTween =
            ColourTween(*cone, _lightSourceSpriteOffColor, _lightBlendDuration + kConeExtraSeconds);
    }
}

// Has no _lightOn guard, so a lit lamp blends from its present colour to the new one. The effects
// stop first and come back through AnimateOn, in Normal mode once the fades are done.
void LightView::ChangeLightColor(engine::Color color, float blendDuration, LightModeType mode) {
    KillColourTweens();
    DeriveColours(color);
    if (engine::ParticleSystem* near = _lightSourceParticleSystem.Get()) {
        near->Stop();
        near->SetStartColor(_lightSourceFxTargetColor);
    }
    if (engine::ParticleSystem* far = _lightDestinationParticleSystem.Get()) {
        far->Stop();
        far->SetStartColor(_lightDestinationFxColor);
    }
    _currentLightMode = mode;
    AnimateOn(blendDuration);
}

void LightView::Update() {
    if (!_lightOn || !_turnOffOverTime || _turnOnForever) {
        return;
    }
    // OnTriggerStay2D zeroes this while the player stands in the trigger, so a delay of 3 runs out
    // just over 3 seconds after the last such event.
    _turnOffDelayTimer += engine::Time::DeltaTime();
    if (_turnOffDelayTimer > _turnOffDelay) {
        TurnOffLight();
    }
}

void LightView::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!IsPlayer(other) || _lightOn) {
        return;
    }
    TurnOnLight();
    // The sound belongs to the player's entry: TurnOnLight itself is silent, so a lamp lit by
    // Start makes no sound.
    if (AudioController* audio = RequireInstance<AudioController>("the light's switch-on sound")) {
        audio->PlaySoundEffect(_lightOnSound, false);
    }
}

// One trace tween at a time: a new target restarts the running move from where the glow is, so
// two moves never fight over the transform (and a trace every physics step makes no new tween).
void LightView::TraceTo(engine::Vector3 position) {
    engine::Transform* far = _lightDestinationParticleSystemTransform.Get();
    if (far == nullptr) {
        return;
    }
    if (_traceTween.IsActive()) {
        _traceTween.ChangeEndValue(position, true);
        return;
    }
    _traceTween = engine::DOMove(*far, position, kTraceSeconds);
}

void LightView::OnTriggerStay2D(engine::Collider2D& other) {
    if (!IsPlayer(other)) {
        return;
    }
    if (_lightOn) {
        _turnOffDelayTimer = 0.0f;
    }
    if (_lightTraceTarget) {
        TraceTo(other.transform().Position());
    }
}

void LightView::OnTriggerExit2D(engine::Collider2D& other) {
    if (!IsPlayer(other)) {
        return;
    }
    if (_lightOn && _turnOffWhenLeaveTrigger && !_turnOnForever) {
        TurnOffLight();
    }
    if (_lightTraceTarget) {
        // Home was kept as x and y, so the way back ends at z 0.
        TraceTo({_lightDestinationParticleSystemOriginalPosition.x,
                 _lightDestinationParticleSystemOriginalPosition.y, 0.0f});
    }
}

HOPLIN_METHODS(LightView) {
    m.Add("TurnOnLight", &LightView::TurnOnLight);
    m.Add("TurnOffLight", &LightView::TurnOffLight);
}
