#pragma once

#include <vector>

#include "engine/core/World.h"
#include "engine/render/CreationOrderedList.h"

namespace engine {

class Animator;

// Advances every enabled animator once a frame, in creation order, after routines and tweens
// and before LateUpdate. One instance for the process; animators install it when enabled.
class AnimatorSystem : public EngineSystem {
public:
    static AnimatorSystem& Get();

    void Install(World& world) { world.AddSystem(this); }
    void Register(Animator& animator);
    void Unregister(Animator& animator);

    void BeforeLateUpdate(float deltaTime) override;
    void OnComponentReleased(Component& component) override;

private:
    AnimatorSystem() = default;

    CreationOrderedList<Animator> animators_;
    std::vector<Animator*> snapshot_;
    bool walking_ = false;
};

}  // namespace engine
