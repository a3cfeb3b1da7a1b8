#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

// Plays clips (sound names of content/sounds) through a mixer group. Volume changes, the
// group's mixer parameter and the listener volume apply while it plays (checked once a frame);
// a new pitch applies from the next Play. Deactivating or destroying the object silences it.
class AudioSource : public Component {
    HOPLIN_COMPONENT(AudioSource)
public:
    std::string Clip;
    bool Loop = false;
    float Volume = 1.0f;  // 0..1
    float Pitch = 1.0f;   // playback speed: 0.5 is an octave down and twice as long
    bool PlayOnAwake = false;
    std::string Output;  // mixer group ("BGM", "SFX"); empty: straight to the master
    bool IgnoreListenerVolume = false;

    template <class V>
    void Fields(V& v) {
        v("Clip", Clip);
        v("Loop", Loop);
        v("Volume", Volume);
        v("Pitch", Pitch);
        v("PlayOnAwake", PlayOnAwake);
        v("Output", Output);
        v("IgnoreListenerVolume", IgnoreListenerVolume);
    }

    // Plays Clip from its start, replacing what the source was playing (not its one-shots).
    void Play();
    // Silences the clip and every one-shot.
    void Stop();
    // Pauses (and resumes) the clip and its one-shots where they are.
    void Pause();
    void UnPause();
    // True while the clip or any one-shot is audible (false when paused).
    bool IsPlaying() const;
    // Seconds into the clip.
    float Time() const;
    // The clip's nominal length in seconds, not corrected for pitch.
    float ClipLength() const;
    // Plays another clip over whatever plays, at Volume x volumeScale, once.
    void PlayOneShot(std::string_view clip, float volumeScale = 1.0f);

    // The gain a voice of this source gets now (mixer group and listener included).
    float EffectiveGain(float volumeScale = 1.0f) const;
    // Engine-internal, once a frame: passes volume changes on to the back end.
    void SyncGain();

    void OnEnable() override;
    void OnDisable() override;

    static constexpr int kMaxOneShots = 8;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale = 1.0f;
    };
    VoiceId StartVoice(std::string_view clip, float volumeScale, bool loop, bool oneShot);

    VoiceId voice_;
    std::array<OneShot, kMaxOneShots> oneShots_{};
};

}  // namespace engine
