#include "engine/animation/AnimatorSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace engine {

AnimatorSystem& AnimatorSystem::Get() {
    static AnimatorSystem system;
    return system;
}

void AnimatorSystem::Register(Animator& animator) {
    animators_.Add(&animator);
}

void AnimatorSystem::Unregister(Animator& animator) {
    animators_.Remove(&animator);
}

void AnimatorSystem::BeforeLateUpdate(float deltaTime) {
    // Events may enable, disable or destroy animators: walk a snapshot, in which one whose memory
    // goes meanwhile (a flush from a callback) is blanked by OnComponentReleased. A destroyed one
    // whose memory is still there reads as not alive.
    snapshot_.assign(animators_.Items().begin(), animators_.Items().end());
    walking_ = true;
    for (size_t i = 0; i < snapshot_.size(); ++i) {
        Animator* animator = snapshot_[i];
        if (!animator || !animator->IsActiveAndEnabled())
            continue;
        const bool unscaled = animator->UpdateMode() == AnimatorUpdateMode::UnscaledTime;
        animator->Advance(unscaled ? Time::UnscaledDeltaTime() : deltaTime);
    }
    walking_ = false;
    snapshot_.clear();
}

void AnimatorSystem::OnComponentReleased(Component& component) {
    auto* animator = component.As<Animator>();
    if (!animator)
        return;
    Unregister(*animator);
    if (walking_)
        std::replace(snapshot_.begin(), snapshot_.end(), animator, static_cast<Animator*>(nullptr));
}

}  // namespace engine
