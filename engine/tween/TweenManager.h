#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenState.h"

namespace engine {

// Owns every tween in a pool of reusable slots and advances the playing ones once a frame, after
// routines. It attaches itself to the current world whenever a tween is made, so it carries on
// when tests replace the world.
//
// Tweens made or killed inside a callback are safe: new tweens join the update from the next frame
// on; killed ones go stale at once and return to the pool after the update.
class TweenManager final : public EngineSystem {
public:
    static TweenManager& Instance();

    TweenId Create(bool sequence);
    // Null for a stale or empty id.
    TweenState* Resolve(TweenId id);
    const TweenState* Resolve(TweenId id) const;
    TweenState& Slot(std::uint32_t index) { return *slots_[index]; }
    TweenId IdOf(const TweenState& state) const;
    // Hands a tween to a sequence, which drives it from then on.
    void MarkNested(TweenState& state);

    // Kills a tween (and, for a sequence, the tweens in it). With `complete` it first jumps to its
    // end, firing its callbacks. OnKill runs unless `silent`.
    void Kill(TweenState& state, bool complete, bool silent = false);
    int KillTarget(const void* key, bool complete);
    bool IsTweening(const void* key) const;
    int KillAll(bool complete);

    // Tweens and sequences alive at the top level (not nested in a sequence).
    int ActiveCount() const;
    // Slots made so far, in use or free.
    std::size_t PoolSize() const { return slots_.size(); }

    Ease DefaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease == Ease::Unset ? Ease::OutQuad : ease; }

    // One frame of tweens; the world calls it through AfterRoutines.
    void Tick(float scaledDeltaTime, float unscaledDeltaTime);
    void AfterRoutines(float deltaTime) override;
    // A pooled object's life ended: kills (without completing) the tweens aimed at it, at its
    // transform or at any of its components, and the sequences that hold such tweens.
    void OnObjectLifeEnded(GameObject& object) override;

private:
    TweenManager() = default;
    void AttachToWorld();
    void Compact();
    void Recycle(TweenState& state);
    void MarkKilled(TweenState& state, bool fireOnKill);

    std::vector<std::unique_ptr<TweenState>> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> active_;  // top-level tweens in creation order
    std::vector<std::uint32_t> killed_;  // waiting to return to the pool
    Ease defaultEase_ = Ease::OutQuad;
    bool ticking_ = false;
    bool nestedToPrune_ = false;
};

}  // namespace engine
