#pragma once

#include <memory>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/EnumNames.h"
#include "ui/SequenceAnimator.h"
#include "ui/TransformSequences.h"
#include "ui/data/TransformSequenceAnimatorTypes.h"

// Plays an ordered list of tween steps on its own world object (world position and local
// scale), one after the other, optionally looping. The idle actions of entities build their one
// step at run time and enable the component.
class TransformSequenceAnimator : public engine::Component, public TransformSequenceAnimatorTypes {
    HOPLIN_COMPONENT(TransformSequenceAnimator)
public:
    template <class V>
    void Fields(V& v) {
        Component::Fields(v);
        v("_configurationFlags", _configurationFlags);
    }

    void Awake() override;
    void Start() override;
    void OnEnable() override;

    // Does nothing while an animation runs.
    void StartAnimation();
    void StopAnimation();
    void ResetAnimation();
    void NextAnimation();
    void RemoveAllAnimators();
    // False (nothing appended, an error logged) for a value outside the kinds.
    bool AddAnimatorToSequence(AnimatorTypes type);
    void AddStep(std::unique_ptr<TransformSequence> step);

    // The first step, or null.
    TransformSequence* AnimatorSequence() const { return player_.StepAt(0); }
    bool Animating() const { return player_.Animating(); }
    int AnimatorIndex() const { return player_.Index(); }
    bool AnimateOnPause() const {
        return (_configurationFlags & static_cast<int>(AnimationFlags::AnimateWhilePaused)) != 0;
    }
    bool Repeats() const {
        return (_configurationFlags & static_cast<int>(AnimationFlags::RepeatAnimation)) != 0;
    }
    void SetConfigurationFlags(int flags) { _configurationFlags = flags; }

private:
    int _configurationFlags = 0;
    SequencePlayer<TransformSequenceAnimator, TransformSequence> player_;
    engine::Vector3 _sourcePosition;
    engine::Vector3 _sourceRotation;
    engine::Vector3 _sourceScale = engine::Vector3::One();
};
