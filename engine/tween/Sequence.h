#pragma once

#include <functional>

#include "engine/tween/TweenHandle.h"

namespace engine {

// A timeline of tweens and callbacks played as one tween: its own delay, loops, ease (applied to
// the time of the whole sequence, Linear by default), callbacks and controls.
//
//     Sequence s = Sequence::Create();
//     s.Append(DOScale(t, 1.1f, 0.2f)).Append(DOScale(t, 1.0f, 0.2f)).AppendInterval(1.0f);
//
// Build it in the frame it is made: once it has started, additions are refused. A tween put in a
// sequence belongs to it (its own delay counts inside the sequence; endless loops become one) and
// is no longer controlled through its own handle. A sequence without a target takes the target
// of its first tween, so it stops silently when that object is destroyed.
class Sequence : public TweenHandle<Sequence> {
public:
    using TweenHandle::TweenHandle;

    static Sequence Create();

    // At the end of the sequence so far.
    template <class H>
    Sequence& Append(const TweenHandle<H>& tween) {
        return Add(tween.Id(), Placement::End, 0.0f);
    }
    // At the same time as the tween last appended, joined or inserted.
    template <class H>
    Sequence& Join(const TweenHandle<H>& tween) {
        return Add(tween.Id(), Placement::WithLast, 0.0f);
    }
    template <class H>
    Sequence& Insert(float atSeconds, const TweenHandle<H>& tween) {
        return Add(tween.Id(), Placement::At, atSeconds);
    }
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    enum class Placement { End, WithLast, At };
    Sequence& Add(TweenId tween, Placement placement, float atSeconds);
};

}  // namespace engine
