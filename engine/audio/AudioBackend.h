#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

struct SoundDefinition;

// One playing sound of a back end: its slot (a mixer channel) and the slot's serial when it
// started, so a voice that ended and whose slot was reused reads as stopped.
struct VoiceId {
    std::uint32_t slot = 0;
    std::uint32_t serial = 0;  // 0: no voice

    bool Valid() const { return serial != 0; }
    bool operator==(const VoiceId&) const = default;
};

struct PlayRequest {
    std::string_view clip;
    const SoundDefinition* sound = nullptr;
    float gain = 1.0f;  // linear, after the mixer and the listener
    float pitch = 1.0f;
    bool loop = false;
    bool oneShot = false;
    std::string_view group;  // mixer group, for the record
};

// Where sounds go: SDL_mixer on the desktop, or the null back end (headless runs and tests).
// Every call is made on the main thread.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string_view Name() const = 0;

    // An invalid id when the sound cannot play (no free channel, a broken file).
    virtual VoiceId Play(const PlayRequest& request) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    // False once stopped, paused or finished.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual bool IsPaused(VoiceId voice) const = 0;
    // Seconds into the clip (wrapping for loops), at the clip's own speed.
    virtual float Time(VoiceId voice) const = 0;
    // Once a frame with the real (unscaled) frame time.
    virtual void Update(float realDeltaTime) = 0;
    virtual void StopAll() = 0;
};

}  // namespace engine
