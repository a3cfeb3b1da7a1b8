#include "engine/animation/AnimatorSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr size_t kNotListed = static_cast<size_t>(-1);

}  // namespace

AnimatorSystem& AnimatorSystem::Get() {
    static AnimatorSystem system;
    return system;
}

void AnimatorSystem::Register(Animator& animator) {
    Unregister(animator);
    const auto at = std::lower_bound(
        animators_.begin(), animators_.end(), &animator,
        [](const Animator* a, const Animator* b) { return a->InstanceId() < b->InstanceId(); });
    resting_.insert(resting_.begin() + (at - animators_.begin()), 0);
    animators_.insert(at, &animator);
    ++listVersion_;
}

void AnimatorSystem::Unregister(Animator& animator) {
    animator.resting_ = false;
    const size_t index = IndexOf(animator);
    if (index == kNotListed)
        return;
    restingCount_ -= resting_[index];
    animators_.erase(animators_.begin() + static_cast<std::ptrdiff_t>(index));
    resting_.erase(resting_.begin() + static_cast<std::ptrdiff_t>(index));
    ++listVersion_;
}

void AnimatorSystem::Wake(Animator& animator) {
    if (!animator.resting_)
        return;
    const size_t index = IndexOf(animator);
    if (index == kNotListed)
        animator.resting_ = false;
    else
        WakeAt(index);
}

void AnimatorSystem::WakeAt(size_t index) {
    Animator& animator = *animators_[index];
    animator.resting_ = false;
    if (resting_[index]) {
        resting_[index] = 0;
        --restingCount_;
    }
    if (!walking_)
        return;
    // Had it been walked already, it would have been as the resting animator it was.
    size_t walked = index;
    if (listVersion_ != walkListVersion_) {
        const auto it = std::find(snapshot_.begin(), snapshot_.end(), &animator);
        walked = it == snapshot_.end() ? kNotListed : static_cast<size_t>(it - snapshot_.begin());
    }
    if (walked != kNotListed && walked > walkIndex_)
        snapshotResting_[walked] = 0;
}

void AnimatorSystem::WakeThoseWhoseTreeChanged() {
    restingStructure_ = GameObject::StructureVersion();
    for (size_t i = 0; i < animators_.size(); ++i)
        if (resting_[i] && animators_[i]->RenderersMayHaveChanged())
            WakeAt(i);
}

void AnimatorSystem::WakeAll() {
    for (size_t i = 0; i < animators_.size(); ++i) {
        if (resting_[i])
            animators_[i]->resting_ = false;
    }
    std::fill(resting_.begin(), resting_.end(), std::uint8_t{0});
    restingCount_ = 0;
    if (walking_ && walkIndex_ < snapshotResting_.size())
        std::fill(snapshotResting_.begin() + static_cast<std::ptrdiff_t>(walkIndex_) + 1,
                  snapshotResting_.end(), std::uint8_t{0});
}

void AnimatorSystem::Rest(Animator& animator, size_t walkIndex) {
    const size_t index = listVersion_ == walkListVersion_ ? walkIndex : IndexOf(animator);
    if (index == kNotListed)
        return;
    if (restingCount_ == 0)
        restingStructure_ = GameObject::StructureVersion();
    resting_[index] = 1;
    ++restingCount_;
    animator.resting_ = true;
}

void AnimatorSystem::WakeWhereRestingMayHaveChanged() {
    if (restingCount_ == 0)
        return;
    if (Renderer::VisibilitySettling())
        WakeAll();
    else if (restingStructure_ != GameObject::StructureVersion())
        WakeThoseWhoseTreeChanged();
}

size_t AnimatorSystem::IndexOf(const Animator& animator) const {
    const auto it = std::find(animators_.begin(), animators_.end(), &animator);
    return it == animators_.end() ? kNotListed : static_cast<size_t>(it - animators_.begin());
}

void AnimatorSystem::BeforeLateUpdate(float deltaTime) {
    WakeWhereRestingMayHaveChanged();
    // Events may enable, disable or destroy animators: walk a snapshot, in which one whose memory
    // goes meanwhile (a flush from a callback) is blanked by OnComponentReleased. A destroyed one
    // whose memory is still there reads as not alive.
    snapshot_.assign(animators_.begin(), animators_.end());
    snapshotResting_.assign(resting_.begin(), resting_.end());
    walkListVersion_ = listVersion_;
    walking_ = true;
    for (walkIndex_ = 0; walkIndex_ < snapshot_.size(); ++walkIndex_) {
        if (snapshotResting_[walkIndex_])
            continue;
        Animator* animator = snapshot_[walkIndex_];
        if (!animator || !animator->IsActiveAndEnabled())
            continue;
        const bool unscaled = animator->UpdateMode() == AnimatorUpdateMode::UnscaledTime;
        animator->Advance(unscaled ? Time::UnscaledDeltaTime() : deltaTime);
        // Its events may have changed the structure, or disabled or destroyed it.
        WakeWhereRestingMayHaveChanged();
        if (snapshot_[walkIndex_] == animator && animator->IsActiveAndEnabled() && animator->CanRest())
            Rest(*animator, walkIndex_);
    }
    walking_ = false;
    snapshot_.clear();
    snapshotResting_.clear();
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
