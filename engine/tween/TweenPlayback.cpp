/*
 * Turns elapsed time into written values. Update handles the target and the delay, then calls
 * Advance, which plays the loop ends passed and the current position through RenderLoop; that
 * eases the progress and either writes one value or moves a sequence, whose children go through
 * Advance or Seek in turn. Advance plays forwards and can fire callbacks, Seek jumps to a place
 * without them. A callback may kill the tween, so the generation taken beforehand is compared
 * afterwards and the work stops when it changed.
 */
#include "engine/tween/TweenPlayback.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/TweenManager.h"

namespace engine {

double TweenState::LoopsDuration() const {
    const int loopCount = EffectiveLoops();
    if (loopCount < 0)
        return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * loopCount;
}

namespace tween_playback {
namespace {

// Calls a callback; false when it killed the tween whose generation was `generation`.
bool Fire(const TweenState& state, const std::function<void()>& callback, std::uint32_t generation) {
    if (callback)
        callback();
    return state.generation == generation;
}

// Takes the shorter way round: 350 becomes -10, -270 becomes 90, and 540 becomes 180.
float WrapDegrees(float delta) {
    delta = std::fmod(delta, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    if (delta < -180.0f)
        delta += 360.0f;
    return delta;
}

TweenValue Shaped(const TweenState& s, int loop, float eased, float raw) {
    switch (s.shape) {
        case TweenShape::Lerp: {
            const TweenValue change = s.end - s.start;
            // With start 2, end 5 and incremental loops, loop 2 at an eased 0.5 gives 2 + 3 * 2.5
            // = 9.5.
            const float laps = s.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
            return s.start + change * (laps + eased);
        }
        case TweenShape::Punch:
            return s.start + s.end * PunchFactor(eased, s.swings, s.elasticity);
        case TweenShape::Shake:
            return s.start + ShakeOffset(eased, s.shake);
        case TweenShape::Jump: {
            TweenValue v = TweenValue::Lerp(s.start, s.end, eased);
            // The hop follows raw progress, so the ease bends only the travel towards the end.
            v.v[1] += s.jumpPower * JumpHeight(raw, s.jumpCount);
            return v;
        }
        case TweenShape::Path:
            return PackTweenValue(s.path.Evaluate(eased));
        case TweenShape::Gradient:
            return PackTweenValue(s.gradient.Evaluate(eased));
    }
    return s.start;
}

void ApplyTweener(const TweenState& s, int loop, float eased, float raw) {
    if (!s.target.Alive())
        return;
    TweenValue value = Shaped(s, loop, eased, raw);
    if (s.writeMask != 0xFU) {
        // Components outside the mask are read back at each write, so other code can change them
        // meanwhile; mask 8 writes v[3] alone.
        const TweenValue current = s.accessor.Read();
        for (int i = 0; i < 4; ++i) {
            if ((s.writeMask & (1U << i)) == 0)
                value.v[i] = current.v[i];
        }
    }
    s.accessor.Write(value);
}

double ChildEnd(const SequenceItem& item, const TweenState& child) {
    return item.at + child.delay + child.LoopsDuration();
}

// Moves a sequence's own time to `time`, driving the tweens in it and firing the callbacks
// passed on the way (in time order forwards, in reverse order backwards).
void MoveSequenceTo(TweenState& s, double time, bool fire) {
    TweenManager& manager = TweenManager::Instance();
    const std::uint32_t generation = s.generation;
    const double previous = s.sequenceTime;
    s.sequenceTime = time;
    if (time >= previous) {
        for (SequenceItem& item : s.items) {
            if (item.isCallback) {
                // The window is open at previous and closed at time, so a callback exactly on the
                // edge between two updates fires once. One at 0 needs a previous below 0, hence
                // the -1 set elsewhere.
                if (fire && item.at > previous && item.at <= time && !Fire(s, item.callback, generation))
                    return;
                continue;
            }
            TweenState& child = manager.Slot(item.child);
            const double childTime = time - item.at - child.delay;
            // A finished child is left alone once the sequence was already past its end, so it
            // does not write its end value over that of a later tween on the same property.
            if (!child.target.Alive() || childTime < 0.0 ||
                (child.complete && previous >= ChildEnd(item, child)))
                continue;
            child.delayDone = true;
            Advance(child, childTime, fire);
            if (s.generation != generation)
                return;
        }
        return;
    }
    // Backwards the last item goes first, so where several tweens share a value the earliest has
    // the last word. Seek keeps the children's own callbacks quiet.
    for (size_t i = s.items.size(); i-- > 0;) {
        SequenceItem& item = s.items[i];
        if (item.isCallback) {
            if (fire && item.at > time && item.at <= previous && !Fire(s, item.callback, generation))
                return;
            continue;
        }
        TweenState& child = manager.Slot(item.child);
        if (child.target.Alive() && previous >= item.at)
            Seek(child, std::max(0.0, time - item.at - child.delay));
    }
}

void RenderLoop(TweenState& s, int loop, float fraction, bool fire) {
    // Odd yoyo loops run mirrored, and before easing: a fraction of 0.25 becomes 0.75.
    const float t = (s.loopType == LoopType::Yoyo && loop % 2 == 1) ? 1.0f - fraction : fraction;
    const float eased = EasedProgress(s, t);
    if (s.isSequence)
        MoveSequenceTo(s, static_cast<double>(eased) * s.duration, fire);
    else
        ApplyTweener(s, loop, eased, t);
}

// Between loops: a restarting sequence rewinds the tweens in it (quietly), so the next loop
// plays them from their start values again.
void BeginLoop(TweenState& s) {
    if (!s.isSequence)
        return;
    // completedLoops was already raised, so it is the index of the coming loop. A yoyo is not
    // rewound, as that loop starts where the last one ended.
    const bool nextRunsForward = s.loopType != LoopType::Yoyo || s.completedLoops % 2 == 0;
    if (s.loopType != LoopType::Yoyo)
        MoveSequenceTo(s, 0.0, false);
    // Puts the time before 0 so that callbacks at 0 fire in the coming loop too.
    if (nextRunsForward)
        s.sequenceTime = -1.0;
}

int LoopAt(const TweenState& s, double elapsed) {
    return s.duration > 0.0f ? static_cast<int>(std::floor(elapsed / s.duration)) : 0;
}

float FractionAt(const TweenState& s, double elapsed, int loop) {
    if (s.duration <= 0.0f)
        return 1.0f;
    return static_cast<float>((elapsed - static_cast<double>(loop) * s.duration) / s.duration);
}

}  // namespace

float EasedProgress(const TweenState& s, float t) {
    if (s.easeCurve)
        return s.easeCurve(t);
    return Evaluate(s.ease, t, s.easeShape);
}

// Runs once, when the tween first advances or is completed and not when it is made, so the start
// value is the one the getter gives after the delay. Restart keeps that value.
void Startup(TweenState& s) {
    s.started = true;
    if (s.isSequence)
        return;
    if (s.shape != TweenShape::Gradient && s.accessor.CanRead())
        s.start = s.accessor.Read();
    if (s.shape == TweenShape::Path) {
        if (s.relative) {
            for (Vector3& p : s.pathPoints)
                p += UnpackTweenValue<Vector3>(s.start);
        }
        s.path.Build(UnpackTweenValue<Vector3>(s.start), s.pathPoints);
        return;
    }
    // For punch and shake the end is a strength, not a destination, so neither relative nor
    // rotation applies.
    if (s.shape != TweenShape::Lerp && s.shape != TweenShape::Jump)
        return;
    if (s.relative)
        s.end = s.start + s.end;
    // From 350 to 10 the difference of -340 wraps to 20, so the end becomes 370.
    if (s.rotation && s.rotateMode == RotateMode::Fast) {
        for (int i = 0; i < 3; ++i)
            s.end.v[i] = s.start.v[i] + WrapDegrees(s.end.v[i] - s.start.v[i]);
    }
}

bool Advance(TweenState& s, double elapsed, bool fire) {
    const std::uint32_t generation = s.generation;
    if (!s.started)
        Startup(s);
    const int loops = s.EffectiveLoops();
    const double total = s.LoopsDuration();
    s.elapsed = std::clamp(elapsed, 0.0, total);
    const bool finished = loops >= 0 && s.elapsed >= total;
    const int lastBoundary = finished ? loops - 1 : LoopAt(s, s.elapsed);
    // A long step still visits each loop end: with duration 1, going from 0.5 to 2.25 renders
    // loops 0 and 1 at their ends, then loop 2 at 0.25. The end of the final loop is left to the
    // code below.
    while (s.completedLoops < lastBoundary) {
        RenderLoop(s, s.completedLoops, 1.0f, fire);
        if (s.generation != generation)
            return false;
        ++s.completedLoops;
        if (fire && !Fire(s, s.onStepComplete, generation))
            return false;
        BeginLoop(s);
    }
    RenderLoop(s, s.completedLoops, finished ? 1.0f : FractionAt(s, s.elapsed, s.completedLoops), fire);
    if (s.generation != generation || (fire && !Fire(s, s.onUpdate, generation)))
        return false;
    if (!finished)
        return true;
    s.completedLoops = loops;
    s.complete = true;
    s.playing = false;
    if (fire && (!Fire(s, s.onStepComplete, generation) || !Fire(s, s.onComplete, generation)))
        return false;
    // Nested tweens are kept, since the sequence may play them again.
    if (s.autoKill && !s.nested)
        TweenManager::Instance().Kill(s, false);
    return s.generation == generation;
}

void Seek(TweenState& s, double elapsed) {
    // Before Startup there is no start value to go back to.
    if (!s.started)
        return;
    const int loops = s.EffectiveLoops();
    const double total = s.LoopsDuration();
    s.elapsed = std::clamp(elapsed, 0.0, total);
    const bool finished = loops >= 0 && s.elapsed >= total;
    const int loop = finished ? loops - 1 : LoopAt(s, s.elapsed);
    s.completedLoops = finished ? loops : loop;
    s.complete = finished;
    RenderLoop(s, loop, finished ? 1.0f : FractionAt(s, s.elapsed, loop), false);
}

void CompleteNow(TweenState& s) {
    s.delayDone = true;
    if (s.EffectiveLoops() >= 0) {
        Advance(s, s.LoopsDuration());
        return;
    }
    // Endless loops end where the loop under way ends.
    const std::uint32_t generation = s.generation;
    if (!s.started)
        Startup(s);
    RenderLoop(s, s.completedLoops, 1.0f, true);
    if (s.generation != generation)
        return;
    s.complete = true;
    s.playing = false;
    if (!Fire(s, s.onComplete, generation))
        return;
    if (s.autoKill && !s.nested)
        TweenManager::Instance().Kill(s, false);
}

void Restart(TweenState& s, bool includeDelay) {
    // Renders the start position at once, even when a delay follows. The fields are reset
    // afterwards because Seek sets several of them itself.
    if (s.started)
        Seek(s, 0.0);
    s.elapsed = 0.0;
    s.completedLoops = 0;
    s.complete = false;
    s.playing = true;
    s.delayElapsed = 0.0f;
    s.delayDone = !includeDelay;
    if (s.isSequence)
        s.sequenceTime = -1.0;
}

void Update(TweenState& s, float deltaTime) {
    if (!s.target.Alive()) {
        TweenManager::Instance().Kill(s, false, true);
        return;
    }
    if (s.complete)
        return;
    double step = deltaTime;
    if (!s.delayDone) {
        s.delayElapsed += deltaTime;
        if (s.delayElapsed < s.delay)
            return;
        // Time beyond the delay is played: a delay of 0.5 and a delayElapsed of 0.53 leave a step
        // of 0.03.
        step = s.delayElapsed - s.delay;
        s.delayDone = true;
    }
    Advance(s, s.elapsed + step);
}

}  // namespace tween_playback
}  // namespace engine
