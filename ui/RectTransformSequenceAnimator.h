#pragma once

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/EnumNames.h"
#include "ui/RectTransformSequences.h"
#include "ui/SequenceAnimator.h"

namespace engine::ui {
class RectTransform;
}

// Plays an ordered list of tween steps on its own interface element (anchored position, size,
// scale and rotation), one after the other, optionally looping. Panels, tutorial pages and the
// lab switch these on and off; every re-enable resets the pose and, with AnimateOnStart,
// starts again from the first step.
class RectTransformSequenceAnimator : public engine::Component {
    HOPLIN_COMPONENT(RectTransformSequenceAnimator)
public:
    enum class AnimatorTypes : int {
        Position_Anchored = 0,
        Rotation_Pulse = 1,
        Rotation_Full = 2,
        Scale_Single = 3,
        Scale_Double = 4,
        Scale_Punch = 5,
        Size_Delta = 6,
    };
    HOPLIN_NESTED_ENUM(AnimatorTypes, Position_Anchored, Rotation_Pulse, Rotation_Full, Scale_Single,
                       Scale_Double, Scale_Punch, Size_Delta)

    template <class V>
    void Fields(V& v) {
        Component::Fields(v);
        v("_configurationFlags", _configurationFlags);
    }

    void Awake() override;
    void Start() override;
    void OnEnable() override;

    // Restarts from the first step, also while running.
    void StartAnimation();
    void StopAnimation();
    void ResetAnimation();
    void NextAnimation();
    // False (nothing appended, an error logged) for a value outside the kinds.
    bool AddAnimatorToSequence(AnimatorTypes type);
    void AddStep(std::unique_ptr<RectTransformSequence> step);
    RectTransformSequence* StepAt(std::size_t index) const { return player_.StepAt(index); }

    engine::ui::RectTransform* Element() const { return rectTransform_.Get(); }
    bool Animating() const { return player_.Animating(); }
    int AnimatorIndex() const { return player_.Index(); }
    bool AnimateOnPause() const { return HasFlag(AnimationFlags::AnimateWhilePaused); }
    void SetConfigurationFlags(int flags) { _configurationFlags = flags; }

private:
    bool HasFlag(AnimationFlags flag) const { return (_configurationFlags & static_cast<int>(flag)) != 0; }

    int _configurationFlags = 0;
    SequencePlayer<RectTransformSequenceAnimator, RectTransformSequence> player_;
    engine::Ref<engine::ui::RectTransform> rectTransform_;
    engine::Vector3 _sourcePosition;
    engine::Vector3 _sourceRotation;
    engine::Vector3 _sourceScale = engine::Vector3::One();
};
