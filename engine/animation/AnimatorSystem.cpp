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
    animator.resting_ = false;
    if (const size_t index = IndexOf(animator); index != kNotListed && resting_[index]) {
        resting_[index] = 0;
        --restingCount_;
    }
    if (!walking_)
        return;
    // Had it been walked already, it would have been as the resting animator it was.
    const auto it = std::find(snapshot_.begin(), snapshot_.end(), &animator);
    if (it != snapshot_.end() && static_cast<size_t>(it - snapshot_.begin()) > walkIndex_)
        snapshotResting_[static_cast<size_t>(it - snapshot_.begin())] = 0;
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

bool AnimatorSystem::RestingMayHaveChanged() const {
    return restingCount_ > 0 &&
           (restingStructure_ != GameObject::StructureVersion() || Renderer::VisibilitySettling());
}

size_t AnimatorSystem::IndexOf(const Animator& animator) const {
    const auto it = std::find(animators_.begin(), animators_.end(), &animator);
    return it == animators_.end() ? kNotListed : static_cast<size_t>(it - animators_.begin());
}

void AnimatorSystem::BeforeLateUpdate(float deltaTime) {
    if (RestingMayHaveChanged())
        WakeAll();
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
        if (RestingMayHaveChanged())
            WakeAll();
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
