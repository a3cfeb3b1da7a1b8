#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

// Operations on all tweens at once, by their target (the object, component or transform given to
// SetTarget or used by a builder). Tweens inside sequences are reached through their sequence.
class Tweens {
public:
    // Returns how many top-level tweens were killed; with `complete` each first jumps to its end.
    template <class T>
    static int Kill(const T* target, bool complete = false) {
        return TweenManager::Instance().KillTarget(TweenTarget::KeyOf(target), complete);
    }
    // True while a tween on the target is alive and not complete.
    template <class T>
    static bool IsTweening(const T* target) {
        return TweenManager::Instance().IsTweening(TweenTarget::KeyOf(target));
    }
    static int KillAll(bool complete = false) { return TweenManager::Instance().KillAll(complete); }
    static int ActiveCount() { return TweenManager::Instance().ActiveCount(); }

    // The ease of tweens made without SetEase (sequences stay Linear). OutQuad at start.
    static Ease DefaultEase() { return TweenManager::Instance().DefaultEase(); }
    static void SetDefaultEase(Ease ease) { TweenManager::Instance().SetDefaultEase(ease); }
};

}  // namespace engine
