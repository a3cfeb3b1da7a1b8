/*
 * Plays sounds on SDL_mixer channels, where a voice's slot in the table is its channel number.
 * Play looks for a decoded chunk by clip and pitch, makes it on first use, starts it on a free
 * channel and opens the voice in that slot. Calls on a voice check its id first, because the
 * channel may be playing another sound by then. Update marks voices as ended once their channel
 * has run out. Chunks stay in memory until the back end is destroyed.
 */
#include "engine/audio/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundDefinition.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/ToneSynth.h"
#include "engine/util/Log.h"

namespace engine {
namespace {

constexpr int kRequestedFrequency = 44100;
constexpr int kBufferFrames = 1024;

// A gain of 0.5 becomes 64 of SDL_mixer's 128 steps; gains outside 0..1 are cut to the nearest
// end.
int MixVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Pitch is rounded to hundredths, so 1.0 and 1.004 both give "name@100" and share whichever chunk
// was made first.
std::string ClipKey(std::string_view clip, float pitch) {
    return std::string(clip) + "@" + std::to_string(std::lround(pitch * 100.0f));
}

// Linear resampling of interleaved 16-bit frames, for a clip played at another pitch.
std::vector<std::int16_t> Resample(const std::int16_t* samples, size_t frames, int channels, float pitch) {
    // Pitch 2 turns 1000 frames into 500. The input needs at least one frame, as `frames - 1`
    // below would wrap around at 0; LoadFileChunk returns early for an empty clip.
    const size_t outFrames = static_cast<size_t>(static_cast<double>(frames) / pitch);
    std::vector<std::int16_t> out(outFrames * static_cast<size_t>(channels));
    for (size_t i = 0; i < outFrames; ++i) {
        const double source = static_cast<double>(i) * pitch;
        // At pitch 1.5, output frame 1 reads position 1.5, halfway between frames 1 and 2. The
        // limits make the last frame its own neighbour instead of reading past the end.
        const size_t a = std::min(static_cast<size_t>(source), frames - 1);
        const size_t b = std::min(a + 1, frames - 1);
        const double f = source - static_cast<double>(a);
        for (int c = 0; c < channels; ++c) {
            const double mixed = samples[a * channels + c] * (1.0 - f) + samples[b * channels + c] * f;
            out[i * channels + c] = static_cast<std::int16_t>(std::lround(mixed));
        }
    }
    return out;
}

}  // namespace

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);  // without it only wav files load; reported when one fails
    if (Mix_OpenAudio(kRequestedFrequency, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        error = Mix_GetError();
        // No object exists yet whose destructor could clean up, so the steps done so far are
        // undone here.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = kRequestedFrequency;
    Uint16 format = AUDIO_S16SYS;
    int channels = 2;
    // The device may run at another rate or channel count than requested; rendering and length
    // sums must use the real values.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlMixerAudio>(new SdlMixerAudio(frequency, channels));
}

SdlMixerAudio::SdlMixerAudio(int frequency, int channels)
    : frequency_(frequency), outputChannels_(channels) {}

SdlMixerAudio::~SdlMixerAudio() {
    // Channels stop before their chunks are freed, and chunks are freed before the mixer closes.
    // The sample vectors go last, with clips_, after this body.
    Mix_HaltChannel(-1);
    // Chunks made by Mix_QuickLoad_RAW only point at our samples; Mix_FreeChunk leaves those.
    for (const auto& clip : clips_) {
        if (clip->chunk)
            Mix_FreeChunk(clip->chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerAudio::RenderToneChunk(const PlayRequest& request, Clip& clip) const {
    const std::vector<float> mono = RenderTone(*request.sound, frequency_, request.pitch);
    clip.samples.resize(mono.size() * static_cast<size_t>(outputChannels_));
    for (size_t i = 0; i < mono.size(); ++i) {
        // Full level 1.0 becomes 32767; the clamp keeps a sound whose volume is above 1 within 16
        // bits. The same value goes to every output channel of the frame.
        const auto s = static_cast<std::int16_t>(std::lround(std::clamp(mono[i], -1.0f, 1.0f) * 32767.0f));
        for (int c = 0; c < outputChannels_; ++c)
            clip.samples[i * static_cast<size_t>(outputChannels_) + static_cast<size_t>(c)] = s;
    }
    // The chunk points into clip.samples without copying, so that vector must not change size
    // while the chunk is in use.
    return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()),
                             static_cast<Uint32>(clip.samples.size() * sizeof(std::int16_t)));
}

Mix_Chunk* SdlMixerAudio::LoadFileChunk(const PlayRequest& request, Clip& clip) {
    const std::string path = SoundLibrary::FilePath(*request.sound).string();
    Mix_Chunk* loaded = Mix_LoadWAV(path.c_str());
    if (!loaded) {
        Log::Warning("Audio: cannot load '" + path + "': " + Mix_GetError());
        return nullptr;
    }
    // Mix_LoadWAV has already converted the file to the device's format. In stereo a frame takes 4
    // bytes, so 176400 bytes are 44100 frames, or 1 second at 44100 Hz.
    const size_t frames = loaded->alen / (sizeof(std::int16_t) * static_cast<size_t>(outputChannels_));
    // Measured before resampling, so the length is that of pitch 1, and before Play opens the
    // voice, which reads its length from the definition.
    SoundLibrary::SetMeasuredLength(request.clip,
                                    static_cast<float>(frames) / static_cast<float>(frequency_));
    // This close to pitch 1 the loaded chunk is kept with its own sample memory, and clip.samples
    // stays empty.
    if (std::fabs(request.pitch - 1.0f) < 0.005f || frames == 0)
        return loaded;
    clip.samples =
        Resample(reinterpret_cast<const std::int16_t*>(loaded->abuf), frames, outputChannels_, request.pitch);
    // The loaded samples may go only now that Resample has read them; the new chunk points at
    // clip.samples instead.
    Mix_FreeChunk(loaded);
    return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()),
                             static_cast<Uint32>(clip.samples.size() * sizeof(std::int16_t)));
}

Mix_Chunk* SdlMixerAudio::ChunkFor(const PlayRequest& request) {
    const std::string key = ClipKey(request.clip, request.pitch);
    for (const auto& clip : clips_) {
        if (clip->key == key)
            return clip->chunk;
    }
    auto clip = std::make_unique<Clip>();
    clip->key = key;
    clip->chunk = request.sound->IsTone() ? RenderToneChunk(request, *clip) : LoadFileChunk(request, *clip);
    Mix_Chunk* chunk = clip->chunk;
    clips_.push_back(std::move(clip));  // a failed load is kept too, so it is reported once
    return chunk;
}

VoiceId SdlMixerAudio::Play(const PlayRequest& request) {
    if (!request.sound)
        return {};
    Mix_Chunk* chunk = ChunkFor(request);
    if (!chunk)
        return {};
    const int channel = Mix_PlayChannel(-1, chunk, request.loop ? -1 : 0);
    if (channel < 0)
        return {};  // every channel busy: the sound is dropped, as a device mixer would
    // A channel keeps the volume of the sound it played before, so it is set on every Play, and
    // only here because the channel number is not known earlier.
    Mix_Volume(channel, MixVolume(request.gain));
    // An older voice still marked active in this slot is overwritten, and its id stops matching
    // because the serial is new.
    return voices_.Begin(static_cast<std::uint32_t>(channel), request);
}

bool SdlMixerAudio::Owns(VoiceId voice) const {
    return voices_.Find(voice) != nullptr;
}

void SdlMixerAudio::Stop(VoiceId voice) {
    if (!Owns(voice))
        return;
    Mix_HaltChannel(static_cast<int>(voice.slot));
    voices_.End(voice);
}

void SdlMixerAudio::Pause(VoiceId voice) {
    if (VoiceTable::Voice* v = voices_.Find(voice)) {
        Mix_Pause(static_cast<int>(voice.slot));
        v->paused = true;
    }
}

void SdlMixerAudio::Resume(VoiceId voice) {
    if (VoiceTable::Voice* v = voices_.Find(voice)) {
        Mix_Resume(static_cast<int>(voice.slot));
        v->paused = false;
    }
}

void SdlMixerAudio::SetGain(VoiceId voice, float gain) {
    if (VoiceTable::Voice* v = voices_.Find(voice)) {
        if (v->gain != gain)
            Mix_Volume(static_cast<int>(voice.slot), MixVolume(gain));
        v->gain = gain;
    }
}

bool SdlMixerAudio::IsPlaying(VoiceId voice) const {
    const VoiceTable::Voice* v = voices_.Find(voice);
    // Mix_Playing also counts a paused channel as playing, hence the check of the table. Asking
    // the device makes this false as soon as the sound ends, even before the next Update.
    return v && !v->paused && Mix_Playing(static_cast<int>(voice.slot)) != 0;
}

void SdlMixerAudio::Update(float realDeltaTime) {
    // The device decides when a channel ends; the table only keeps time.
    for (std::uint32_t slot = 0; slot < voices_.Voices().size(); ++slot) {
        VoiceTable::Voice& v = voices_.Voices()[slot];
        if (v.active && !v.paused && Mix_Playing(static_cast<int>(slot)) == 0)
            v.active = false;
    }
    // With `false`, a sound that outlasts its nominal length keeps its time at that length until
    // the device ends it.
    voices_.Advance(realDeltaTime, false);
}

void SdlMixerAudio::StopAll() {
    Mix_HaltChannel(-1);
    voices_.EndAll();
}

}  // namespace engine
