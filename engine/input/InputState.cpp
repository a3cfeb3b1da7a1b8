/*
 * Turns a queue of raw events into per-frame pointer phases, deltas and a back flag. Push only
 * queues; AdvanceTo moves the frame on, and StartFrame ends the last frame's phases, queues due
 * script events and applies what is ready. Apply refuses an event that would hide a transition; it
 * then stays at the front and everything behind it waits too, which keeps the order. A frame
 * number lower than frame_ counts as a restart and clears the state.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace engine {

void InputState::Push(const InputEvent& event, std::int64_t pushedInFrame) {
    if (pushedInFrame < frame_)
        Clear();
    queue_.push_back({event, pushedInFrame});
}

void InputState::SetScript(std::vector<ScriptedInputEvent> events) {
    // Sorted because TakeDueScriptEvents stops at the first event of a later frame; stable, so
    // that a down and an up of one frame keep their order.
    std::stable_sort(
        events.begin(), events.end(),
        [](const ScriptedInputEvent& a, const ScriptedInputEvent& b) { return a.frame < b.frame; });
    script_ = std::move(events);
    scriptCursor_ = 0;
}

void InputState::Clear() {
    pointers_.clear();
    queue_.clear();
    script_.clear();
    scriptCursor_ = 0;
    frame_ = 0;
    backPressed_ = false;
}

const Pointer* InputState::Find(int id) const {
    const auto it =
        std::find_if(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; });
    return it == pointers_.end() ? nullptr : &*it;
}

Pointer* InputState::FindMutable(int id) {
    return const_cast<Pointer*>(Find(id));
}

void InputState::AdvanceTo(std::int64_t frame) {
    if (frame < frame_) {
        Clear();
        frame_ = frame;
        return;
    }
    // Frames are stepped singly so that each transition gets its own. With a down and an up pushed
    // in frame 3 and the next read in frame 10, frame 4 is Began, frame 5 Ended, frame 6 drops the
    // pointer, and IsQuiet then allows the jump to 10.
    while (frame_ < frame) {
        if (IsQuiet(frame)) {
            frame_ = frame;
            return;
        }
        StartFrame(frame_ + 1);
    }
}

// Nothing would change between now and `untilFrame`: no pending events, no pointer or key in a
// one-frame phase.
bool InputState::IsQuiet(std::int64_t untilFrame) const {
    if (!queue_.empty() || backPressed_)
        return false;
    if (scriptCursor_ < script_.size() && script_[scriptCursor_].frame <= untilFrame)
        return false;
    return std::all_of(pointers_.begin(), pointers_.end(),
                       [](const Pointer& p) { return p.phase == PointerPhase::Stationary; });
}

void InputState::StartFrame(std::int64_t frame) {
    frame_ = frame;
    backPressed_ = false;
    // Ended pointers go before events are applied, so a down with the same id can start a new
    // pointer.
    std::erase_if(pointers_, [](const Pointer& p) { return p.phase == PointerPhase::Ended; });
    for (Pointer& p : pointers_) {
        p.phase = PointerPhase::Stationary;
        p.delta = Vector2::Zero();
    }
    TakeDueScriptEvents(frame);
    while (!queue_.empty() && queue_.front().pushedInFrame < frame) {
        if (!Apply(queue_.front().event))
            break;
        queue_.pop_front();
    }
}

void InputState::TakeDueScriptEvents(std::int64_t frame) {
    // Stamped with the frame before, so that StartFrame's test lets them through in this very
    // frame.
    for (; scriptCursor_ < script_.size() && script_[scriptCursor_].frame <= frame; ++scriptCursor_)
        queue_.push_back({script_[scriptCursor_].event, frame - 1});
}

bool InputState::Apply(const InputEvent& event) {
    if (event.kind == InputEventKind::Back) {
        backPressed_ = true;
        return true;
    }
    if (event.pointer == 0)
        mousePosition_ = event.position;
    Pointer* pointer = FindMutable(event.pointer);
    if (pointer && pointer->phase == PointerPhase::Ended)
        return false;  // it went up this frame; whatever follows shows next frame
    switch (event.kind) {
        case InputEventKind::PointerDown:
            if (!pointer) {
                pointers_.push_back({event.pointer, event.position, Vector2::Zero(), PointerPhase::Began});
                return true;
            }
            [[fallthrough]];  // already down: a repeated down only moves it
        case InputEventKind::PointerMove:
            if (pointer && !(pointer->position == event.position)) {
                // Deltas add up within a frame: from x = 10, moves to 13 and then 15 give 5. A
                // pointer in Began keeps that phase.
                pointer->delta += event.position - pointer->position;
                pointer->position = event.position;
                if (pointer->phase == PointerPhase::Stationary)
                    pointer->phase = PointerPhase::Moved;
            }
            return true;  // a move without a pointer is a hovering mouse
        case InputEventKind::PointerUp:
            if (!pointer)
                return true;
            if (pointer->phase == PointerPhase::Began)
                return false;  // let the down show for a frame first
            pointer->delta += event.position - pointer->position;
            pointer->position = event.position;
            pointer->phase = PointerPhase::Ended;
            return true;
        case InputEventKind::Back:
            break;
    }
    return true;
}

}  // namespace engine
