/*
 * Turns handle ids into live state for settings and for playback control, and passes restart and
 * completion on to tween_playback.
 */
#include "engine/tween/TweenHandle.h"

#include <string>

#include "engine/tween/TweenPlayback.h"
#include "engine/util/Log.h"

namespace engine::tween_handle {

TweenState* Editable(TweenId id, std::string_view operation) {
    TweenState* s = TweenManager::Instance().Resolve(id);
    if (!s)
        Log::Warning("Tween: " + std::string(operation) + " on a tween that is no longer alive; ignored");
    return s;
}

TweenState* Controllable(TweenId id, std::string_view operation) {
    TweenState* s = TweenManager::Instance().Resolve(id);
    // Editable still accepts a nested tween, but its time belongs to the sequence, so here the
    // caller gets null as for a stale id.
    if (s && s->nested) {
        Log::Warning("Tween: " + std::string(operation) +
                     " on a tween inside a sequence; control the sequence instead");
        return nullptr;
    }
    return s;
}

void SetLoops(TweenState& state, int loops, LoopType type) {
    // -5 becomes -1 (endless), 0 becomes 1 and 3 stays 3.
    state.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    state.loopType = type;
}

void Restart(TweenState& state, bool includeDelay) {
    tween_playback::Restart(state, includeDelay);
}

void Complete(TweenState& state) {
    // A second call must not fire the completion callbacks again.
    if (!state.complete)
        tween_playback::CompleteNow(state);
}

}  // namespace engine::tween_handle
