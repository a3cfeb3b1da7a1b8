#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/CreationOrderedList.h"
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
    // An animator a walk is to advance. The id keeps the walk in creation order after the
    // animator's memory went (a flush from a callback blanks the pointer).
    struct WalkEntry {
        Animator* animator = nullptr;
        std::int64_t id = 0;
    };

    AnimatorSystem() = default;

    void Rest(Animator& animator);
    void WakeResting(Animator& animator);
    void WakeAll();
    // Only the resting animators of trees whose structure changed need to look again; the
    // others would find the same renderers.
    void WakeThoseWhoseTreeChanged();
    void WakeWhereRestingMayHaveChanged();
    void ListResting(Animator& animator);
    void UnlistResting(Animator& animator);
    // A woken animator that comes after the one being advanced is still walked this frame.
    void WalkLaterIfDue(Animator& animator);

    // The enabled animators not at rest, in creation order: the walk reads only these, so the
    // many resting far away cost nothing a frame.
    CreationOrderedList<Animator> awake_;
    // The enabled animators at rest, in any order (Animator::restingSlot_ is the index).
    std::vector<Animator*> resting_;
    // The object structure when the resting ones were last checked against it.
    std::uint64_t restingStructure_ = 0;
    // The animators of the walk under way, in creation order: those awake when it began and
    // those woken since that came after the one being advanced.
    std::vector<WalkEntry> walk_;
    size_t walkIndex_ = 0;
    bool walking_ = false;
};

}  // namespace engine
