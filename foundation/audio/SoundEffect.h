#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/data/AudioTypes.h"
#include "foundation/data/SoundEffectData.h"
#include "foundation/pools/PooledBases.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

// A pooled sound player: the audio controller takes one from the AudioSource default pool, hands
// it the row to play and calls Setup. It goes back to the pool by itself once its clip has fallen
// silent, unless its row repeats; a repeating player plays on until its taker cancels it or its
// owner (when one was given) is destroyed or deactivated.
class SoundEffect : public PooledDefault {
    HOPLIN_COMPONENT(SoundEffect)
public:
    template <class V>
    void Fields(V& /*v*/) {}

    // Set by the taker before Setup: the row (a copy, so a table reload never reaches a playing
    // sound), which row it is, and who keeps a repeating sound alive.
    ::SoundEffectData SoundEffectData;
    AudioTypes::SoundEffectType SoundEffectType = AudioTypes::SoundEffectType::ButtonClick;
    // Null: only the taker's Cancel ends a repeating sound.
    void SetOwner(engine::GameObject* owner);

    engine::AudioSource* AudioSource() const { return _audioSource.Get(); }
    // True while it is out of the pool.
    bool IsOut() const;

    void Awake() override;
    void Setup(WorldTypes::DefaultType kind) override;
    void ReturnToPool() override;
    // Another random clip of its row, with a new wait for silence.
    void Play();
    void Stop();
    void Cancel();

    // Real seconds between two looks at a clip that has run past its nominal length.
    static constexpr float kSilencePollSeconds = 0.1f;

private:
    // Plays one clip as a one-shot; false when the row has none to play.
    bool PlayRandomClip(float& clipLength);
    engine::Routine WaitForSilence(float clipLength);
    bool OwnerGone() const;

    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::GameObject> owner_;
    bool hasOwner_ = false;
    engine::RoutineHandle waitRoutine;
};
