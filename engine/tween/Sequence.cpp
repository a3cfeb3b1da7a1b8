/*
 * Builds a timeline as a list of items sorted by start time, kept in the sequence's own
 * TweenState. The adding methods first go through Buildable, which refuses a sequence that has
 * started, and then place an item and grow the duration. That duration is where the next append
 * goes, while lastStart is where the next join goes.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/util/Log.h"

namespace engine {
namespace {

TweenState* Buildable(TweenId id, const char* operation) {
    TweenState* s = tween_handle::Editable(id, operation);
    if (s && s->started) {
        Log::Warning(std::string("Sequence: ") + operation + " after the sequence started; ignored");
        return nullptr;
    }
    return s;
}

void InsertSorted(TweenState& sequence, SequenceItem item) {
    // upper_bound puts an item after those with the same time, so equal times keep the order in
    // which they were added.
    const auto at = std::upper_bound(sequence.items.begin(), sequence.items.end(), item.at,
                                     [](float t, const SequenceItem& i) { return t < i.at; });
    sequence.items.insert(at, std::move(item));
}

bool CanNest(const TweenState& sequence, const TweenState* child) {
    if (!child) {
        Log::Warning("Sequence: the tween to add is no longer alive; ignored");
        return false;
    }
    if (child == &sequence || child->nested || child->started) {
        Log::Warning("Sequence: a tween can join one sequence, before it starts, and not itself; ignored");
        return false;
    }
    return true;
}

}  // namespace

Sequence Sequence::Create() {
    return Sequence(TweenManager::Instance().Create(true));
}

Sequence& Sequence::Add(TweenId tween, Placement placement, float atSeconds) {
    TweenManager& manager = TweenManager::Instance();
    TweenState* s = Buildable(Id(), "adding a tween");
    TweenState* child = manager.Resolve(tween);
    if (!s || !CanNest(*s, child))
        return *this;
    // An endless child would have no finite length to add to the duration below, so this must come
    // before LoopsDuration().
    if (child->loops < 0) {
        Log::Warning("Sequence: a tween with endless loops plays once inside a sequence");
        child->loops = 1;
    }
    const float at = placement == Placement::End        ? s->duration
                     : placement == Placement::WithLast ? s->lastStart
                                                        : std::max(atSeconds, 0.0f);
    manager.MarkNested(*child);
    child->playing = true;
    if (!s->target.key)
        s->target = child->target;
    s->lastStart = at;
    // With a duration of 0.2 and lastStart 0, joining a tween of 0.3 s with a 0.1 s delay gives
    // max(0.2, 0.4) = 0.4, where the next append starts.
    s->duration = std::max(s->duration, static_cast<float>(at + child->delay + child->LoopsDuration()));
    InsertSorted(*s, {at, tween.index, false, {}});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Only the end moves; lastStart stays, so a later Join still lines up with the last tween.
    if (TweenState* s = Buildable(Id(), "AppendInterval"))
        s->duration += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenState* s = Buildable(Id(), "AppendCallback"))
        InsertSorted(*s, {s->duration, 0, true, std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (TweenState* s = Buildable(Id(), "InsertCallback")) {
        const float at = std::max(atSeconds, 0.0f);
        // A callback past the end lengthens the sequence, so later appends come after it.
        s->duration = std::max(s->duration, at);
        InsertSorted(*s, {at, 0, true, std::move(callback)});
    }
    return *this;
}

}  // namespace engine
