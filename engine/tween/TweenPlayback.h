#pragma once

#include "engine/tween/TweenState.h"

// How a tween turns time into values: every step turns elapsed time into a clamped 0..1, eases
// it and applies it; a sequence turns its own eased time into the times of the tweens in it.
// Engine-internal, used by TweenManager and the handles.
namespace engine::tween_playback {

// One frame of a top-level tween: its delay, then its loops.
void Update(TweenState& state, float deltaTime);
// Forward to `elapsed` seconds after the delay, firing callbacks (and the kill at the end).
// False when the tween was killed on the way.
bool Advance(TweenState& state, double elapsed, bool fireCallbacks = true);
// To `elapsed` seconds, either way, without callbacks. A tween that never started stays as it is.
void Seek(TweenState& state, double elapsed);
// To the end at once, with callbacks; endless loops end at the end of the current loop.
void CompleteNow(TweenState& state);
void Restart(TweenState& state, bool includeDelay);
// Captures the start values (done by the first Advance).
void Startup(TweenState& state);
// The tween's value at a linear progress t of one loop.
float EasedProgress(const TweenState& state, float t);

}  // namespace engine::tween_playback
