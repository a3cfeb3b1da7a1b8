#include "engine/animation/AnimatorSystem.h"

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
    // Events may enable, disable or destroy animators: walk a snapshot of live references.
    snapshot_.assign(animators_.Items().begin(), animators_.Items().end());
    for (const Ref<Animator>& ref : snapshot_) {
        Animator* animator = ref.Get();
        if (!animator || !animator->IsActiveAndEnabled())
            continue;
        const bool unscaled = animator->UpdateMode() == AnimatorUpdateMode::UnscaledTime;
        animator->Advance(unscaled ? Time::UnscaledDeltaTime() : deltaTime);
    }
    snapshot_.clear();
}

void AnimatorSystem::OnComponentReleased(Component& component) {
    if (auto* animator = component.As<Animator>())
        Unregister(*animator);
}

}  // namespace engine
