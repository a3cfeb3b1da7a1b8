/*
 * Plays one table row on a pooled player and gives the player back when the sound is over. Setup
 * copies the row's settings to the audio source, and Play starts a random clip along with a
 * routine that waits for silence. That routine either starts another clip of a repeating row or
 * returns the player to its pool.
 */
#include "foundation/audio/SoundEffect.h"

#include "devtools/logging/Debug.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/util/Random.h"
#include "foundation/pools/PoolController.h"

HOPLIN_REGISTER_COMPONENT(SoundEffect);

void SoundEffect::Awake() {
    _audioSource = gameObject().GetComponent<engine::AudioSource>();
}

bool SoundEffect::IsOut() const {
    return gameObject().ActiveInHierarchy();
}

void SoundEffect::Setup(WorldTypes::DefaultType /*kind*/) {
    engine::AudioSource* source = _audioSource.Get();
    if (source == nullptr) {
        Debug::LogError("The sound player " + gameObject().Name() +
                        " has no audio source; it goes back to its pool");
        ReturnToPool();
        return;
    }
    // A running wait means the player is already in use, so its volume and pitch stay as they are
    // and no second clip starts.
    if (waitRoutine.IsRunning()) {
        return;
    }
    source->Volume = SoundEffectData.Volume;
    source->Pitch = engine::LooksRandom::Range(SoundEffectData.PitchRange.x, SoundEffectData.PitchRange.y);
    source->Output = SoundEffectData.AudioMixerGroup;
    Play();
}

bool SoundEffect::PlayRandomClip(float& clipLength) {
    engine::AudioSource* source = _audioSource.Get();
    if (source == nullptr || SoundEffectData.AudioClipList.empty()) {
        return false;
    }
    const auto& clips = SoundEffectData.AudioClipList;
    const std::string& clip = clips[engine::LooksRandom::Range(0, static_cast<int>(clips.size()))];
    source->PlayOneShot(clip);
    clipLength = engine::SoundLibrary::NominalLength(clip);
    return true;
}

void SoundEffect::Play() {
    // Ends the earlier wait, which would otherwise return the player while the new clip is
    // playing.
    StopRoutine(waitRoutine);
    float clipLength = 0.0f;
    if (!PlayRandomClip(clipLength)) {
        // Nothing would ever fall silent to give the player back, so it goes now.
        Debug::LogWarning(std::string("The sound ") + std::string(engine::EnumName(SoundEffectType)) +
                          " has no clip to play");
        ReturnToPool();
        return;
    }
    waitRoutine = StartRoutine(WaitForSilence(clipLength));
}

void SoundEffect::SetOwner(engine::GameObject* owner) {
    owner_ = owner;
    // An empty reference alone could mean either no owner or a destroyed one; the flag tells
    // OwnerGone which it is.
    hasOwner_ = owner != nullptr;
}

bool SoundEffect::OwnerGone() const {
    if (!hasOwner_) {
        return false;
    }
    const engine::GameObject* owner = owner_.Get();
    return owner == nullptr || !owner->ActiveInHierarchy();
}

engine::Routine SoundEffect::WaitForSilence(float clipLength) {
    const bool repeats = SoundEffectData.Has(SoundEffectData::ConfigurationFlags::AllowRepeating);
    while (true) {
        co_await engine::WaitForSecondsRealtime{clipLength};
        // The nominal length takes no account of pitch: a 1 s clip at pitch 0.8 lasts 1.25 s, so
        // the rest is polled.
        while (_audioSource.Get() != nullptr && _audioSource->IsPlaying() && !OwnerGone()) {
            co_await engine::WaitForSecondsRealtime{kSilencePollSeconds};
        }
        if (!repeats || OwnerGone()) {
            break;
        }
        float nextLength = clipLength;
        if (!PlayRandomClip(nextLength)) {
            break;
        }
        clipLength = nextLength;
    }
    // Cleared first, because ReturnToPool stops waitRoutine and would otherwise stop the very
    // routine that is calling it.
    waitRoutine = {};
    ReturnToPool();
}

void SoundEffect::ReturnToPool() {
    StopRoutine(waitRoutine);
    waitRoutine = {};
    // The next taker must not inherit this owner, whose end would cut off a sound it has nothing
    // to do with.
    SetOwner(nullptr);
    // At teardown the pool may go first; the source then just switches off.
    if (PoolController* pools = PoolController::Instance()) {
        pools->ReturnPooledDefault(WorldTypes::DefaultType::AudioSource, gameObject());
    } else {
        gameObject().SetActive(false);
    }
}

// Leaves the player out of the pool with no routine to return it; Cancel does both.
void SoundEffect::Stop() {
    if (engine::AudioSource* source = _audioSource.Get()) {
        source->Stop();
    }
    StopRoutine(waitRoutine);
    waitRoutine = {};
}

void SoundEffect::Cancel() {
    Stop();
    ReturnToPool();
}
