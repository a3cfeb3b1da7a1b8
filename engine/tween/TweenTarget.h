#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

// What a tween animates: a key for kill-by-target and, for engine objects, their life token so a
// tween on a destroyed object stops silently.
struct TweenTarget {
    const void* key = nullptr;
    std::shared_ptr<LifeToken> life;  // empty: the target's lifetime is the caller's business

    bool Alive() const { return !life || life->alive; }

    // The key of a pointer: the address of the whole object, so a component found through any
    // base class pointer still matches.
    template <class T>
    static const void* KeyOf(const T* target) {
        if constexpr (std::is_polymorphic_v<T>)
            return target ? dynamic_cast<const void*>(target) : nullptr;
        else
            return target;
    }
    template <class T>
    static TweenTarget Of(const T* target) {
        if constexpr (std::is_base_of_v<Object, T>)
            return {KeyOf(target), target ? target->Life() : nullptr};
        else
            return {KeyOf(target), nullptr};
    }
    // Transform tweens are keyed by the transform and live as long as its game object.
    static TweenTarget Of(const Transform* transform) {
        return {transform, transform ? transform->gameObject().Life() : nullptr};
    }
};

}  // namespace engine
