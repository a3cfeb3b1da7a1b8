#include "engine/animation/AnimatorSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace engine {

AnimatorSystem& AnimatorSystem::Get() {
    static AnimatorSystem system;
    return system;
}

void AnimatorSystem::Register(Animator& animator) {
    Unregister(animator);
    animator.listed_ = true;
    awake_.Add(&animator);
}

void AnimatorSystem::Unregister(Animator& animator) {
    if (animator.listed_) {
        if (animator.resting_)
            UnlistResting(animator);
        else
            awake_.Remove(&animator);
    }
    animator.listed_ = false;
    animator.resting_ = false;
}

void AnimatorSystem::Wake(Animator& animator) {
    if (!animator.resting_)
        return;
    if (animator.listed_)
        WakeResting(animator);
    else
        animator.resting_ = false;
}

void AnimatorSystem::ListResting(Animator& animator) {
    animator.restingSlot_ = resting_.size();
    resting_.push_back(&animator);
}

void AnimatorSystem::UnlistResting(Animator& animator) {
    Animator* last = resting_.back();
    resting_[animator.restingSlot_] = last;
    last->restingSlot_ = animator.restingSlot_;
    resting_.pop_back();
}

void AnimatorSystem::WalkLaterIfDue(Animator& animator) {
    // Had it come before, it would have been passed over as the resting animator it was.
    if (!walking_ || walkIndex_ >= walk_.size())
        return;
    const std::int64_t id = animator.InstanceId();
    if (id <= walk_[walkIndex_].id)
        return;
    const auto at = std::upper_bound(walk_.begin() + static_cast<std::ptrdiff_t>(walkIndex_) + 1, walk_.end(),
                                     id, [](std::int64_t value, const WalkEntry& e) { return value < e.id; });
    walk_.insert(at, WalkEntry{&animator, id});
}

void AnimatorSystem::WakeResting(Animator& animator) {
    UnlistResting(animator);
    animator.resting_ = false;
    awake_.Add(&animator);
    WalkLaterIfDue(animator);
}

void AnimatorSystem::WakeThoseWhoseTreeChanged() {
    restingStructure_ = GameObject::StructureVersion();
    // From the back, so the one moved into a woken one's slot has been looked at already.
    for (size_t i = resting_.size(); i-- > 0;)
        if (resting_[i]->RenderersMayHaveChanged())
            WakeResting(*resting_[i]);
}

void AnimatorSystem::WakeAll() {
    while (!resting_.empty())
        WakeResting(*resting_.back());
}

void AnimatorSystem::Rest(Animator& animator) {
    if (!animator.listed_)
        return;
    if (resting_.empty())
        restingStructure_ = GameObject::StructureVersion();
    awake_.Remove(&animator);
    ListResting(animator);
    animator.resting_ = true;
}

void AnimatorSystem::WakeWhereRestingMayHaveChanged() {
    if (resting_.empty())
        return;
    if (Renderer::VisibilitySettling())
        WakeAll();
    else if (restingStructure_ != GameObject::StructureVersion())
        WakeThoseWhoseTreeChanged();
}

void AnimatorSystem::BeforeLateUpdate(float deltaTime) {
    WakeWhereRestingMayHaveChanged();
    // Events may enable, disable or destroy animators: walk a list of its own, in which one whose
    // memory goes meanwhile is blanked by OnComponentReleased. A destroyed one whose memory is
    // still there reads as not alive; one enabled meanwhile waits for the next frame.
    walk_.clear();
    for (Animator* animator : awake_.Items())
        walk_.push_back({animator, animator->InstanceId()});
    walking_ = true;
    for (walkIndex_ = 0; walkIndex_ < walk_.size(); ++walkIndex_) {
        Animator* animator = walk_[walkIndex_].animator;
        if (!animator || !animator->IsActiveAndEnabled())
            continue;
        const bool unscaled = animator->UpdateMode() == AnimatorUpdateMode::UnscaledTime;
        animator->Advance(unscaled ? Time::UnscaledDeltaTime() : deltaTime);
        // Its events may have changed the structure, or disabled or destroyed it.
        WakeWhereRestingMayHaveChanged();
        if (walk_[walkIndex_].animator == animator && animator->IsActiveAndEnabled() && animator->CanRest())
            Rest(*animator);
    }
    walking_ = false;
    walk_.clear();
}

void AnimatorSystem::OnComponentReleased(Component& component) {
    auto* animator = component.As<Animator>();
    if (!animator)
        return;
    Unregister(*animator);
    if (!walking_)
        return;
    for (WalkEntry& entry : walk_)
        if (entry.animator == animator)
            entry.animator = nullptr;
}

}  // namespace engine
