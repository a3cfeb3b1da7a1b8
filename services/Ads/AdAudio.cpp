/*
 * Brackets a full-screen ad: Silence stores the mixer's two levels and stops the audio, and one of
 * the two restore calls ends the silence.
 */
#include "services/Ads/AdAudio.h"

#include "devtools/logging/RequireInstance.h"
#include "engine/audio/AudioMixer.h"
#include "foundation/audio/AudioController.h"

void AdAudio::Silence() {
    const engine::AudioMixer& mixer = engine::AudioMixer::Main();
    // Read before StopAudio, so the values are those from before the ad. Both reads must succeed
    // for captured_ to be true.
    captured_ = mixer.GetFloat(engine::AudioMixer::kMusicVolume, musicDecibels_) &&
                mixer.GetFloat(engine::AudioMixer::kEffectsVolume, effectsDecibels_);
    silenced_ = true;
    if (auto* audio = RequireInstance<AudioController>("silencing the audio for an ad"))
        audio->StopAudio();
}

void AdAudio::RestoreNormal() {
    silenced_ = false;
    if (auto* audio = RequireInstance<AudioController>("restoring the audio after an ad"))
        audio->SetAudioToNormalValue();
}

void AdAudio::RestorePrevious() {
    silenced_ = false;
    // Without a full pair of levels there is nothing to write back, so the saved switches decide
    // instead.
    if (!captured_) {
        RestoreNormal();
        return;
    }
    engine::AudioMixer& mixer = engine::AudioMixer::Main();
    mixer.SetFloat(engine::AudioMixer::kMusicVolume, musicDecibels_);
    mixer.SetFloat(engine::AudioMixer::kEffectsVolume, effectsDecibels_);
}
