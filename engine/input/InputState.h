#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/Pointer.h"

namespace engine {

// The pointer and key state frame by frame, fed by raw events. Input wraps one of these and
// drives it with the frame count; on its own it knows nothing of time.
class InputState {
public:
    // `pushedInFrame` is the frame count when the event arrived: it applies from the next frame.
    void Push(const InputEvent& event, std::int64_t pushedInFrame);
    void SetScript(std::vector<ScriptedInputEvent> events);
    // Brings the state to frame `frame`, frame by frame from the last one reached. A frame
    // before the last one reached means a new run of frames: the state starts over (the queue
    // and script too).
    void AdvanceTo(std::int64_t frame);
    void Clear();

    std::int64_t Frame() const { return frame_; }
    const std::vector<Pointer>& Pointers() const { return pointers_; }
    const Pointer* Find(int id) const;
    bool BackPressed() const { return backPressed_; }
    Vector2 MousePosition() const { return mousePosition_; }

private:
    struct Queued {
        InputEvent event;
        std::int64_t pushedInFrame;
    };

    void StartFrame(std::int64_t frame);
    void TakeDueScriptEvents(std::int64_t frame);
    // False when the event must wait for the next frame.
    bool Apply(const InputEvent& event);
    bool IsQuiet(std::int64_t untilFrame) const;
    Pointer* FindMutable(int id);

    std::vector<Pointer> pointers_;
    std::deque<Queued> queue_;
    std::vector<ScriptedInputEvent> script_;
    std::size_t scriptCursor_ = 0;
    std::int64_t frame_ = 0;
    Vector2 mousePosition_;
    bool backPressed_ = false;
};

}  // namespace engine
