/*
 * Plays a component's clip as one main voice plus a set of overlapping one-shots, all started
 * through StartVoice. The source keeps only voice ids; the sound itself lives in the current back
 * end. Enabling adds the source to AudioSystem, and disabling stops its voices before removing it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundLibrary.h"

namespace engine {

HOPLIN_REGISTER_COMPONENT(AudioSource);

// The factors multiply: Volume 0.5, scale 0.5, a group at -20 dB (0.1) and a listener at 1 give
// 0.025.
float AudioSource::EffectiveGain(float volumeScale) const {
    const float listener = IgnoreListenerVolume ? 1.0f : AudioListener::Volume();
    return Volume * volumeScale * AudioMixer::Main().GroupGain(Output) * listener;
}

VoiceId AudioSource::StartVoice(std::string_view clip, float volumeScale, bool loop, bool oneShot) {
    const SoundDefinition* sound = SoundLibrary::Find(clip);
    if (!sound)
        return {};  // reported once by the library
    PlayRequest request;
    request.clip = clip;
    request.sound = sound;
    request.gain = EffectiveGain(volumeScale);
    request.pitch = Pitch;
    request.loop = loop;
    request.oneShot = oneShot;
    request.group = Output;
    return Audio::Backend().Play(request);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled())
        return;
    // Restarts the main voice rather than layering a second one; one-shots already sounding carry
    // on.
    Audio::Backend().Stop(voice_);
    voice_ = StartVoice(Clip, 1.0f, Loop, false);
}

void AudioSource::Stop() {
    AudioBackend& backend = Audio::Backend();
    backend.Stop(voice_);
    voice_ = {};
    for (OneShot& shot : oneShots_) {
        backend.Stop(shot.voice);
        shot.voice = {};
    }
}

void AudioSource::Pause() {
    AudioBackend& backend = Audio::Backend();
    backend.Pause(voice_);
    for (const OneShot& shot : oneShots_)
        backend.Pause(shot.voice);
}

void AudioSource::UnPause() {
    AudioBackend& backend = Audio::Backend();
    backend.Resume(voice_);
    for (const OneShot& shot : oneShots_)
        backend.Resume(shot.voice);
}

// A running one-shot counts too, even when the main voice has ended.
bool AudioSource::IsPlaying() const {
    const AudioBackend& backend = Audio::Backend();
    if (backend.IsPlaying(voice_))
        return true;
    for (const OneShot& shot : oneShots_) {
        if (backend.IsPlaying(shot.voice))
            return true;
    }
    return false;
}

// Follows the main voice only, not the one-shots.
float AudioSource::Time() const {
    return Audio::Backend().Time(voice_);
}

float AudioSource::ClipLength() const {
    return SoundLibrary::NominalLength(Clip);
}

void AudioSource::PlayOneShot(std::string_view clip, float volumeScale) {
    if (!IsActiveAndEnabled())
        return;
    AudioBackend& backend = Audio::Backend();
    OneShot* slot = &oneShots_[0];
    for (OneShot& shot : oneShots_) {
        // A paused one-shot reads as not playing, so it is checked separately; otherwise a new
        // sound would take its slot and UnPause could not resume it.
        if (!backend.IsPlaying(shot.voice) && !backend.IsPaused(shot.voice)) {
            slot = &shot;
            break;
        }
    }
    backend.Stop(slot->voice);  // all busy: the first one-shot gives way
    slot->voice = StartVoice(clip, volumeScale, false, true);
    // Kept so that SyncGain can recompute this shot's gain with its own scale.
    slot->volumeScale = volumeScale;
}

// Gain is fixed into a voice when it starts, so later changes to Volume, the mixer or the listener
// reach playing voices through here.
void AudioSource::SyncGain() {
    AudioBackend& backend = Audio::Backend();
    backend.SetGain(voice_, EffectiveGain());
    for (const OneShot& shot : oneShots_)
        backend.SetGain(shot.voice, EffectiveGain(shot.volumeScale));
}

void AudioSource::OnEnable() {
    AudioSystem::Instance().Add(*this);
    if (PlayOnAwake && !Clip.empty())
        Play();
}

void AudioSource::OnDisable() {
    // Clears the one-shots as well, so enabling again starts with no old voices.
    Stop();
    AudioSystem::Instance().Remove(*this);
}

}  // namespace engine
