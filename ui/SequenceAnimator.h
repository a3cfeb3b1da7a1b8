#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"

// Bits of a sequencer's configuration.
enum class AnimationFlags : int {
    None = 0,
    RepeatAnimation = 1,     // after the last step start again at the first
    AnimateOnStart = 2,      // start when the component starts (and, for interface elements, re-enables)
    AnimateWhilePaused = 4,  // waits take real time and tweens ignore the time scale
};

// Waits game seconds, or real seconds for an animator that animates while paused.
struct SequenceWait {
    float seconds;
    bool realTime;
    bool await_ready() const { return false; }
    void await_suspend(engine::Routine::Handle h) const {
        engine::routine_detail::Arm(
            h.promise().wait,
            realTime ? engine::RoutineWait::Kind::RealSeconds : engine::RoutineWait::Kind::ScaledSeconds,
            seconds);
    }
    void await_resume() const {}
};

// The steps of one sequencer family: each builds a tween sequence and a routine that waits the
// step's computed length, then asks its animator for the next step.
template <class Animator>
class SequenceStep {
public:
    virtual ~SequenceStep() { _animationSequence.Kill(); }

    virtual void Setup(Animator& animator) { _sequenceAnimator = &animator; }
    virtual engine::Routine Animation() = 0;

    void KillSequence() {
        _animationSequence.Kill();
        _animationSequence = engine::Sequence::Create();
    }

protected:
    // Waits by the animator's clock.
    SequenceWait Wait(float seconds) const {
        return {seconds, _sequenceAnimator != nullptr && _sequenceAnimator->AnimateOnPause()};
    }
    // A new sequence on the animator's clock, the step's old one killed.
    engine::Sequence& FreshSequence() {
        KillSequence();
        _animationSequence.SetUpdate(_sequenceAnimator != nullptr && _sequenceAnimator->AnimateOnPause());
        return _animationSequence;
    }
    void Next() {
        if (_sequenceAnimator != nullptr) {
            _sequenceAnimator->NextAnimation();
        }
    }

    Animator* _sequenceAnimator = nullptr;
    engine::Sequence _animationSequence;
};

// The step list, index and running flag shared by both sequencer families.
template <class Animator, class Step>
class SequencePlayer {
public:
    bool Animating() const { return animating_; }
    int Index() const { return index_; }
    std::size_t StepCount() const { return steps_.size(); }
    Step* StepAt(std::size_t i) const { return i < steps_.size() ? steps_[i].get() : nullptr; }
    void Add(std::unique_ptr<Step> step) { steps_.push_back(std::move(step)); }
    void Clear() { steps_.clear(); }

    void Start(Animator& owner) {
        if (routine_.IsRunning() || hasRun_) {
            owner.StopRoutine(routine_);
        }
        index_ = 0;
        animating_ = !steps_.empty();
        if (animating_) {
            Run(owner);
        }
    }
    void Stop(Animator& owner) {
        if (!hasRun_) {
            return;
        }
        owner.StopRoutine(routine_);
        if (Step* step = StepAt(static_cast<std::size_t>(index_))) {
            step->KillSequence();
        }
        animating_ = false;
    }
    void Next(Animator& owner, bool repeat) {
        if (!animating_) {
            return;
        }
        ++index_;
        if (index_ >= static_cast<int>(steps_.size())) {
            if (!repeat) {
                Stop(owner);
                return;
            }
            index_ = 0;
        }
        Run(owner);
    }
    void ForgetRunning() { animating_ = false; }
    void ResetIndex() { index_ = 0; }

private:
    void Run(Animator& owner) {
        Step& step = *steps_[static_cast<std::size_t>(index_)];
        step.Setup(owner);
        hasRun_ = true;
        routine_ = owner.StartRoutine(step.Animation());
    }

    std::vector<std::unique_ptr<Step>> steps_;
    int index_ = 0;
    bool animating_ = false;
    bool hasRun_ = false;
    engine::RoutineHandle routine_;
};
