#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/MathFields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"

class LightView;

// A speaker of the disco set. While it is on screen it thumps in a loop: a scale punch, then a
// pause, and at the end of every beat its lamp and both music-note effects take a new colour
// and the beat's notes burst out. A speaker that leaves the screen finishes the loop it runs; it
// only starts no new one while unseen, which spares the tween for the speakers nobody sees.
class DiscoSpeakerView : public engine::Component {
    HOPLIN_COMPONENT(DiscoSpeakerView)
public:
    float _punchScale = 0.15f;
    float _punchDuration = 0.2f;
    std::vector<engine::Color> _colorList;
    float _colorBlendDuration = 0.2f;
    float _switchColorInterval = 0.8f;
    engine::Ref<engine::ParticleSystem> _musicNotesNormalParticleSystem;
    engine::Ref<engine::ParticleSystem> _musicNotesParticleSystem;
    float _checkInterval = 0.25f;

    template <class V>
    void Fields(V& v) {
        Component::Fields(v);
        v("_punchScale", _punchScale);
        v("_punchDuration", _punchDuration);
        v("_colorList", _colorList);
        v("_colorBlendDuration", _colorBlendDuration);
        v("_switchColorInterval", _switchColorInterval);
        v("_musicNotesNormalParticleSystem", _musicNotesNormalParticleSystem);
        v("_musicNotesParticleSystem", _musicNotesParticleSystem);
        v("_checkInterval", _checkInterval);
    }

    void Awake() override;
    void Update() override;

    void TweenAnimation(bool enable);

    engine::Transform* SpeakerTransform() const { return _speakerTransform.Get(); }
    engine::GameObject* SpeakerGameObject() const { return _speakerGameObject.Get(); }
    bool IsBeating() const { return _scaleSequence.IsPlaying(); }

private:
    void OnBeat();

    engine::TransformRef _speakerTransform;
    engine::Ref<engine::GameObject> _speakerGameObject;
    engine::Ref<::LightView> _lightView;
    engine::Ref<engine::SpriteRenderer> _speakerSpriteRenderer;
    engine::Vector2 _speakerOriginalScaleVector2{1.0f, 1.0f};
    bool _canTween = false;
    float _checkTimer = 0.0f;
    engine::Sequence _scaleSequence;
};
