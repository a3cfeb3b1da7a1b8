#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/World.h"

namespace engine {

class Animator;

// Advances every enabled animator once a frame, in creation order, after routines and tweens
// and before LateUpdate. One instance for the process; animators install it when enabled.
//
// An animator culled completely and off-screen whose names are resolved finds nothing to do in
// its update until one of those changes (Animator::CanRest): it rests, and the walk passes over
// it without reading its memory. It wakes when it changes itself (Wake), when the structure of
// its tree changes, as its renderers may then be others, or while visibility settles; one woken
// during a walk is still walked there if it comes after the animator being advanced.
class AnimatorSystem : public EngineSystem {
public:
    static AnimatorSystem& Get();

    void Install(World& world) { world.AddSystem(this); }
    void Register(Animator& animator);
    void Unregister(Animator& animator);
    void Wake(Animator& animator);

    void BeforeLateUpdate(float deltaTime) override;
    void OnComponentReleased(Component& component) override;

private:
    AnimatorSystem() = default;

    void Rest(Animator& animator, size_t walkIndex);
    void WakeAt(size_t index);
    void WakeAll();
    // Only the resting animators of trees whose structure changed need to look again; the
    // others would find the same renderers.
    void WakeThoseWhoseTreeChanged();
    void WakeWhereRestingMayHaveChanged();
    size_t IndexOf(const Animator& animator) const;

    // The enabled animators in creation order, and 1 at the same index for a resting one.
    std::vector<Animator*> animators_;
    std::vector<std::uint8_t> resting_;
    size_t restingCount_ = 0;
    // The object structure when the resting ones were last checked against it.
    std::uint64_t restingStructure_ = 0;
    // Changes with every registration and removal, so that a walk knows whether the indices of
    // its snapshot are still those of animators_.
    std::uint64_t listVersion_ = 0;
    std::uint64_t walkListVersion_ = 0;
    std::vector<Animator*> snapshot_;
    std::vector<std::uint8_t> snapshotResting_;
    size_t walkIndex_ = 0;
    bool walking_ = false;
};

}  // namespace engine
