/*
 * Runs the life cycle of pooled tweens. Create takes a slot and lists it in active_, Tick updates
 * the listed tweens, MarkKilled makes a tween stale and queues its slot in killed_, and Compact
 * later drops it from active_ and puts it back in free_. Killing and recycling are separate steps
 * so that the loop over active_, and references to a state held while callbacks run, stay valid
 * during a tick. The generation in a slot ties a handle to one use of it.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/TweenPlayback.h"

namespace engine {
namespace {
// A pile of killed tweens is returned to the pool before it grows past this, even when no frame
// runs (tests and tools that make tweens without stepping the world).
constexpr size_t kCompactThreshold = 256;
}  // namespace

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

void TweenManager::AttachToWorld() {
    // AddSystem ignores a system it already has, and a new world starts without it.
    if (World* world = World::TryGet())
        world->AddSystem(this);
}

TweenId TweenManager::Create(bool sequence) {
    AttachToWorld();
    // Compacting during a tick would shift active_ under the loop in Tick, and could reset a state
    // still being updated.
    if (!ticking_ && killed_.size() > kCompactThreshold)
        Compact();
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        // Each state has its own allocation, so references to it stay valid when slots_ grows in a
        // callback.
        slots_.push_back(std::make_unique<TweenState>());
        slots_.back()->index = index;
    }
    TweenState& s = *slots_[index];
    s.inUse = true;
    s.isSequence = sequence;
    s.ease = sequence ? Ease::Linear : defaultEase_;
    active_.push_back(index);
    return {index, s.generation};
}

TweenState* TweenManager::Resolve(TweenId id) {
    if (id.generation == 0 || id.index >= slots_.size())
        return nullptr;
    TweenState& s = *slots_[id.index];
    // MarkKilled bumps the generation, so an id with index 3 and generation 1 stops matching once
    // slot 3 moves to 2, also after a new tween takes the slot.
    return (s.inUse && !s.killed && s.generation == id.generation) ? &s : nullptr;
}

const TweenState* TweenManager::Resolve(TweenId id) const {
    return const_cast<TweenManager*>(this)->Resolve(id);
}

TweenId TweenManager::IdOf(const TweenState& state) const {
    return {state.index, state.generation};
}

// The slot stays in use; only its entry in active_ goes, at the next Compact, which the flag keeps
// from returning early when nothing was killed.
void TweenManager::MarkNested(TweenState& state) {
    state.nested = true;
    nestedToPrune_ = true;
}

void TweenManager::Kill(TweenState& state, bool complete, bool silent) {
    if (state.killed || !state.inUse)
        return;
    if (complete && !state.complete) {
        // Completing may auto-kill the tween, or a callback may kill it. Either changes the
        // generation, and marking it again would queue the slot twice in killed_ and so hand it
        // out twice.
        const std::uint32_t generation = state.generation;
        tween_playback::CompleteNow(state);
        if (state.generation != generation)
            return;  // completing killed it already
    }
    MarkKilled(state, !silent);
}

void TweenManager::MarkKilled(TweenState& state, bool fireOnKill) {
    state.killed = true;
    state.playing = false;
    // 0 means no tween, so a counter that wraps skips it.
    if (++state.generation == 0)
        state.generation = 1;
    killed_.push_back(state.index);
    if (state.isSequence) {
        // The tweens inside go with the sequence, at any depth, and without their own OnKill.
        for (const SequenceItem& item : state.items) {
            if (!item.isCallback)
                MarkKilled(Slot(item.child), false);
        }
    }
    if (fireOnKill && state.onKill) {
        // Moved out so a callback that makes new tweens cannot disturb it while it runs.
        const std::function<void()> onKill = std::move(state.onKill);
        state.onKill = nullptr;
        onKill();
    }
}

int TweenManager::KillTarget(const void* key, bool complete) {
    if (key == nullptr)
        return 0;
    int count = 0;
    // Callbacks may append tweens; the count taken here leaves those out.
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenState& s = *slots_[active_[i]];
        if (s.killed || s.nested || s.target.key != key)
            continue;
        Kill(s, complete);
        ++count;
    }
    return count;
}

void TweenManager::OnObjectLifeEnded(GameObject& object) {
    std::vector<const void*> keys{TweenTarget::KeyOf(&object), &object.transform()};
    for (const auto& component : object.Components())
        keys.push_back(TweenTarget::KeyOf(component.get()));
    const auto aimed = [&](const TweenState& s) {
        return std::find(keys.begin(), keys.end(), s.target.key) != keys.end();
    };
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenState& s = *slots_[active_[i]];
        if (s.killed || s.nested)
            continue;
        const bool holdsAimed =
            s.isSequence && std::any_of(s.items.begin(), s.items.end(), [&](const auto& item) {
                return !item.isCallback && aimed(Slot(item.child));
            });
        if (aimed(s) || holdsAimed)
            Kill(s, false);
    }
}

bool TweenManager::IsTweening(const void* key) const {
    if (key == nullptr)
        return false;
    return std::any_of(active_.begin(), active_.end(), [&](std::uint32_t index) {
        const TweenState& s = *slots_[index];
        // A completed tween kept with auto-kill off does not count, a paused one does.
        return !s.killed && !s.nested && !s.complete && s.target.key == key && s.target.Alive();
    });
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenState& s = *slots_[active_[i]];
        if (s.killed || s.nested)
            continue;
        Kill(s, complete);
        ++count;
    }
    if (!ticking_)
        Compact();
    return count;
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(active_.begin(), active_.end(), [&](std::uint32_t index) {
        const TweenState& s = *slots_[index];
        return !s.killed && !s.nested;
    }));
}

void TweenManager::AfterRoutines(float deltaTime) {
    Tick(deltaTime, Time::UnscaledDeltaTime());
}

void TweenManager::Tick(float scaledDeltaTime, float unscaledDeltaTime) {
    Compact();
    ticking_ = true;
    // Tweens made during the loop are appended and wait for the next frame.
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenState& s = *slots_[active_[i]];
        if (s.killed || s.nested || !s.playing)
            continue;
        tween_playback::Update(s, s.ignoreTimeScale ? unscaledDeltaTime : scaledDeltaTime);
    }
    ticking_ = false;
    Compact();
}

void TweenManager::Compact() {
    if (killed_.empty() && !nestedToPrune_)
        return;
    nestedToPrune_ = false;
    // active_ is cleaned first: Recycle clears the killed flag, after which a dead entry could no
    // longer be told apart.
    std::erase_if(active_, [&](std::uint32_t index) {
        const TweenState& s = *slots_[index];
        return s.killed || s.nested;
    });
    for (std::uint32_t index : killed_) {
        Recycle(*slots_[index]);
        free_.push_back(index);
    }
    killed_.clear();
}

void TweenManager::Recycle(TweenState& state) {
    // A fresh state, keeping the identity and the storage of the vectors for the next tween.
    TweenState fresh;
    fresh.index = state.index;
    // The generation must carry over, or old handles could match a later tween in this slot.
    fresh.generation = state.generation;
    fresh.items = std::move(state.items);
    fresh.items.clear();
    fresh.pathPoints = std::move(state.pathPoints);
    fresh.pathPoints.clear();
    fresh.path = std::move(state.path);
    fresh.path.Clear();
    fresh.gradient = std::move(state.gradient);
    fresh.gradient.colorKeys.clear();
    fresh.gradient.alphaKeys.clear();
    // Also releases the old getter, setter and callbacks with whatever they captured.
    state = std::move(fresh);
}

}  // namespace engine
