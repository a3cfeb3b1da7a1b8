/*
 * Makes a disco speaker pulse and, on each beat, recolours its lamp and music notes. Update checks
 * now and then whether the sprite is visible and, if so, asks for the animation, which loops by
 * itself once started. Awake must run first, since it records the scale that stopping the
 * animation restores.
 */
#include "world/lighting/DiscoSpeakerView.h"

#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/extensions/ListExtension.h"
#include "world/lighting/LightView.h"

HOPLIN_REGISTER_COMPONENT(DiscoSpeakerView);

HOPLIN_METHODS(DiscoSpeakerView) {
    m.Add("TweenAnimation", &DiscoSpeakerView::TweenAnimation);
}

namespace {

constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1.0f;

}  // namespace

void DiscoSpeakerView::Awake() {
    _speakerTransform = &transform();
    _speakerGameObject = &gameObject();
    _lightView = gameObject().GetComponentInChildren<::LightView>(true);
    _speakerSpriteRenderer = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    const engine::Vector3 scale = transform().LocalScale();
    _speakerOriginalScaleVector2 = {scale.x, scale.y};
}

void DiscoSpeakerView::Update() {
    // Visibility is read once per _checkInterval; in between, the last answer in _canTween is
    // used.
    _checkTimer -= engine::Time::DeltaTime();
    if (_checkTimer < 0.0f) {
        _checkTimer = _checkInterval;
        const engine::SpriteRenderer* sprite = _speakerSpriteRenderer.Get();
        _canTween = sprite != nullptr && sprite->IsVisible();
        if (!_canTween)
            return;
    }
    if (_canTween)
        TweenAnimation(true);
}

void DiscoSpeakerView::TweenAnimation(bool enable) {
    if (!enable) {
        if (_scaleSequence.IsPlaying()) {
            _scaleSequence.Kill();
            transform().SetLocalScale({_speakerOriginalScaleVector2.x, _speakerOriginalScaleVector2.y, 0.0f});
        }
        return;
    }
    // Update asks on each frame while the speaker is visible, so a running loop must be left alone
    // or it would restart constantly.
    if (_scaleSequence.IsPlaying())
        return;
    _scaleSequence.Kill();
    const engine::Vector3 punch{_punchScale, _punchScale, 0.0f};
    _scaleSequence = engine::Sequence::Create();
    // One beat lasts the punch plus the interval: 0.4 and 0.6 seconds, for example, give one a
    // second. OnBeat runs at the end of each round.
    _scaleSequence
        .Append(engine::DOPunchScale(transform(), punch, _punchDuration, kPunchVibrato, kPunchElasticity))
        .AppendInterval(_switchColorInterval)
        .SetLoops(-1, engine::LoopType::Restart)
        .OnStepComplete([this] { OnBeat(); });
}

void DiscoSpeakerView::OnBeat() {
    // An empty colour list only costs the recolouring; the notes still play.
    if (!_colorList.empty()) {
        // Picked once, so the lamp and both note systems share the beat's colour.
        const engine::Color colour = ListExtension::GetRandomItem(_colorList);
        if (::LightView* lamp = _lightView.Get())
            lamp->ChangeLightColor(colour, _colorBlendDuration, ::LightView::LightModeType::Normal);
        if (engine::ParticleSystem* notes = _musicNotesNormalParticleSystem.Get())
            notes->SetStartColor(colour);
        if (engine::ParticleSystem* notes = _musicNotesParticleSystem.Get())
            notes->SetStartColor(colour);
    }
    if (engine::ParticleSystem* notes = _musicNotesParticleSystem.Get())
        notes->Play();
}
