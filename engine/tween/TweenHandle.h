#pragma once

#include <functional>
#include <string_view>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

namespace tween_handle {
// The state behind a handle for a change of settings; logs the stale use when there is none.
TweenState* Editable(TweenId id, std::string_view operation);
// The state behind a handle for playback control of a top-level tween; stale handles are silent
// (killing a finished tween is normal), nested tweens are refused with a warning.
TweenState* Controllable(TweenId id, std::string_view operation);
void SetLoops(TweenState& state, int loops, LoopType type);
}  // namespace tween_handle

// What Tween and Sequence handles share: settings (each returns the handle, so they chain) and
// playback control. A handle is a small value; copies name the same tween. Once the tween is
// killed (or completed with auto-kill on) every handle to it reads as inactive, even after its
// slot is reused.
template <class Self>
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : id_(id) {}

    TweenId Id() const { return id_; }
    bool IsActive() const { return State() != nullptr; }
    bool IsPlaying() const {
        const TweenState* s = State();
        return s && s->playing && !s->complete;
    }
    bool IsComplete() const {
        const TweenState* s = State();
        return s && s->complete;
    }
    // One loop, or all loops (infinite for endless loops); without the delay.
    float Duration(bool includeLoops = false) const {
        const TweenState* s = State();
        return !s ? 0.0f : includeLoops ? static_cast<float>(s->LoopsDuration()) : s->duration;
    }
    // Seconds played after the delay, over all loops.
    float Elapsed() const {
        const TweenState* s = State();
        return s ? static_cast<float>(s->elapsed) : 0.0f;
    }
    int CompletedLoops() const {
        const TweenState* s = State();
        return s ? s->completedLoops : 0;
    }

    Self& SetEase(Ease ease, EaseShape shape = {}) {
        if (TweenState* s = tween_handle::Editable(id_, "SetEase")) {
            s->ease = ease == Ease::Unset ? TweenManager::Instance().DefaultEase() : ease;
            s->easeShape = shape;
            s->easeCurve = nullptr;
        }
        return self();
    }
    // A custom curve from progress 0..1 to eased progress (an animation curve's Evaluate, say).
    Self& SetEase(EaseCurve curve) {
        if (TweenState* s = tween_handle::Editable(id_, "SetEase"))
            s->easeCurve = std::move(curve);
        return self();
    }
    Self& SetDelay(float seconds) {
        if (TweenState* s = tween_handle::Editable(id_, "SetDelay"))
            s->delay = seconds > 0.0f ? seconds : 0.0f;
        return self();
    }
    // -1 loops for ever. Incremental loops apply to tweeners; sequences restart instead.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (TweenState* s = tween_handle::Editable(id_, "SetLoops"))
            tween_handle::SetLoops(*s, loops, type);
        return self();
    }
    // True: runs on unscaled time, so it plays on while the time scale is 0.
    Self& SetUpdate(bool ignoreTimeScale) {
        if (TweenState* s = tween_handle::Editable(id_, "SetUpdate"))
            s->ignoreTimeScale = ignoreTimeScale;
        return self();
    }
    // Off: the tween stays after completing, to be restarted or killed by its handle.
    Self& SetAutoKill(bool autoKill) {
        if (TweenState* s = tween_handle::Editable(id_, "SetAutoKill"))
            s->autoKill = autoKill;
        return self();
    }
    // The end value counts from the start value.
    Self& SetRelative(bool relative = true) {
        if (TweenState* s = tween_handle::Editable(id_, "SetRelative"))
            s->relative = relative;
        return self();
    }
    // The key for Tweens::Kill and IsTweening; an engine object also stops the tween silently
    // once it is destroyed.
    template <class T>
    Self& SetTarget(const T* target) {
        if (TweenState* s = tween_handle::Editable(id_, "SetTarget"))
            s->target = TweenTarget::Of(target);
        return self();
    }

    Self& OnComplete(std::function<void()> callback) {
        return SetCallback(&TweenState::onComplete, std::move(callback));
    }
    Self& OnUpdate(std::function<void()> callback) {
        return SetCallback(&TweenState::onUpdate, std::move(callback));
    }
    // After every loop, the last included.
    Self& OnStepComplete(std::function<void()> callback) {
        return SetCallback(&TweenState::onStepComplete, std::move(callback));
    }
    // When the tween is killed, by a call or by auto-kill; not when its target was destroyed.
    Self& OnKill(std::function<void()> callback) {
        return SetCallback(&TweenState::onKill, std::move(callback));
    }

    void Pause() {
        if (TweenState* s = tween_handle::Controllable(id_, "Pause"))
            s->playing = false;
    }
    void Play() {
        if (TweenState* s = tween_handle::Controllable(id_, "Play"))
            s->playing = !s->complete;
    }
    void Restart(bool includeDelay = true);
    // Jumps to the end, firing the callbacks on the way.
    void Complete();
    void Kill(bool complete = false) {
        if (TweenState* s = tween_handle::Controllable(id_, "Kill"))
            TweenManager::Instance().Kill(*s, complete);
    }

protected:
    TweenState* State() const { return TweenManager::Instance().Resolve(id_); }
    Self& self() { return static_cast<Self&>(*this); }

private:
    Self& SetCallback(std::function<void()> TweenState::*member, std::function<void()> callback) {
        if (TweenState* s = tween_handle::Editable(id_, "a callback"))
            s->*member = std::move(callback);
        return self();
    }

    TweenId id_;
};

namespace tween_handle {
void Restart(TweenState& state, bool includeDelay);
void Complete(TweenState& state);
}  // namespace tween_handle

template <class Self>
void TweenHandle<Self>::Restart(bool includeDelay) {
    if (TweenState* s = tween_handle::Controllable(id_, "Restart"))
        tween_handle::Restart(*s, includeDelay);
}

template <class Self>
void TweenHandle<Self>::Complete() {
    if (TweenState* s = tween_handle::Controllable(id_, "Complete"))
        tween_handle::Complete(*s);
}

}  // namespace engine
