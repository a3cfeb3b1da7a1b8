/*
 * Fills in the pooled TweenState that a Tween handle names. Make takes a slot from the manager and
 * sets accessor, shape, end and duration; a builder then calls the setter for what its shape
 * needs, before the first update reads the state. The setters that count swings use the stored
 * duration, so they must run after Make.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>

#include "engine/util/Random.h"

namespace engine {

Tween Tween::Make(TweenAccessor accessor, TweenShape shape, TweenValue end, float duration) {
    TweenManager& manager = TweenManager::Instance();
    const TweenId id = manager.Create(false);
    TweenState& s = *manager.Resolve(id);
    s.accessor = std::move(accessor);
    s.shape = shape;
    s.end = end;
    s.duration = std::max(duration, 0.0f);
    return Tween(id);
}

Tween& Tween::ChangeEnd(TweenValue end, bool snapStartValue) {
    TweenState* s = tween_handle::Editable(Id(), "ChangeEndValue");
    if (!s)
        return *this;
    s->end = end;
    if (!s->started) {
        // The new end is absolute; left relative, Startup would add the start value to it.
        s->relative = false;
        return *this;
    }
    // Without the snap only the end changes, so a linear tween halfway from 0 to 10 that is given
    // the end 20 jumps from 5 to 10.
    if (snapStartValue) {
        s->start = s->accessor.Read();
        s->elapsed = 0.0;
        s->completedLoops = 0;
    }
    return *this;
}

void Tween::MarkRotation(RotateMode mode) {
    if (TweenState* s = State()) {
        s->rotation = true;
        s->rotateMode = mode;
    }
}

void Tween::SetSwings(int vibrato, float elasticity) {
    if (TweenState* s = State()) {
        s->swings = SwingCount(vibrato, s->duration);
        s->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    }
}

void Tween::SetShake(int vibrato, float randomness, bool fadeOut) {
    if (TweenState* s = State()) {
        // For a shake the end holds the strength, copied here because ShakeOffset is given only
        // the shake settings.
        s->shake.strength = s->end;
        s->shake.swings = SwingCount(vibrato, s->duration);
        s->shake.randomness = std::clamp(randomness, 0.0f, 180.0f);
        s->shake.fadeOut = fadeOut;
        s->shake.seed = static_cast<std::uint32_t>(Random::Range(0, std::numeric_limits<int>::max()));
    }
}

void Tween::SetJump(float power, int jumps) {
    if (TweenState* s = State()) {
        s->jumpPower = power;
        s->jumpCount = std::max(jumps, 1);
    }
}

void Tween::SetPath(std::span<const Vector3> points) {
    if (TweenState* s = State())
        s->pathPoints.assign(points.begin(), points.end());
}

void Tween::SetGradient(const TweenGradient& gradient) {
    if (TweenState* s = State()) {
        s->gradient.colorKeys.assign(gradient.colorKeys.begin(), gradient.colorKeys.end());
        s->gradient.alphaKeys.assign(gradient.alphaKeys.begin(), gradient.alphaKeys.end());
    }
}

void Tween::SetWriteMask(unsigned mask) {
    if (TweenState* s = State())
        s->writeMask = mask;
}

}  // namespace engine
