#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/TrackedBackend.h"

struct Mix_Chunk;

namespace engine {

// The desktop back end: SDL_mixer channels. Tones are rendered once per clip and pitch; file
// clips are loaded once and resampled for other pitches. Everything is decoded into memory,
// which suits the game's short clips and loops.
class SdlMixerAudio final : public TrackedBackend {
public:
    // Opens the default audio device; null (with the reason in `error`) when none can be opened.
    static std::unique_ptr<SdlMixerAudio> Open(std::string& error);
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    std::string_view Name() const override { return "sdl_mixer"; }
    VoiceId Play(const PlayRequest& request) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetGain(VoiceId voice, float gain) override;
    bool IsPlaying(VoiceId voice) const override;
    void Update(float realDeltaTime) override;
    void StopAll() override;

    static constexpr int kChannels = 32;

private:
    struct Clip {
        std::string key;  // clip name and pitch
        Mix_Chunk* chunk = nullptr;
        std::vector<std::int16_t> samples;  // storage of rendered or resampled chunks
    };

    SdlMixerAudio(int frequency, int channels);
    Mix_Chunk* ChunkFor(const PlayRequest& request);
    Mix_Chunk* RenderToneChunk(const PlayRequest& request, Clip& clip) const;
    Mix_Chunk* LoadFileChunk(const PlayRequest& request, Clip& clip);
    bool Owns(VoiceId voice) const;

    int frequency_;
    int outputChannels_;
    std::vector<std::unique_ptr<Clip>> clips_;
};

}  // namespace engine
