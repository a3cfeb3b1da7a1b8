/*
 * Builds a tone sample by sample: an oscillator advances its phase by the current frequency, and
 * its value is multiplied by the envelope level and the sound's volume. RenderTone appends the
 * notes one after another to a single buffer, each starting from phase 0 and the same noise seed.
 * No state is kept between calls.
 */
#include "engine/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

float Wave(Waveform kind, float phase, std::uint32_t& noise) {
    const float cycle = phase / kTwoPi;
    const float f = cycle - std::floor(cycle);
    switch (kind) {
        case Waveform::Sine:
            return std::sin(phase);
        case Waveform::Square:
            return f < 0.5f ? 1.0f : -1.0f;
        case Waveform::Triangle:
            // Climbs from -1 at f = 0 to 1 at f = 0.5 and falls back, passing 0 at 0.25 and 0.75.
            return f < 0.5f ? 4.0f * f - 1.0f : 3.0f - 4.0f * f;
        case Waveform::Saw:
            return 2.0f * f - 1.0f;
        case Waveform::Noise:
            noise = noise * 1664525U + 1013904223U;  // fixed seed: a sound renders the same every time
            // The upper 24 bits divided by 2^23 give 0 to just under 2, which is then shifted to
            // start at -1.
            return static_cast<float>(noise >> 8) / 8388608.0f - 1.0f;
    }
    return 0.0f;
}

void RenderNote(const SoundDefinition& sound, float frequency, float length, int sampleRate, float pitch,
                std::vector<float>& out) {
    const int samples = static_cast<int>(std::lround(length * static_cast<float>(sampleRate)));
    const float startHz = frequency * pitch;
    const float endHz = (sound.endFrequency > 0.0f ? sound.endFrequency : frequency) * pitch;
    const Waveform kind = sound.WaveformKind();
    std::uint32_t noise = 22222U;
    float phase = 0.0f;
    for (int i = 0; i < samples; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        // Reaches 1 on the last sample, so a sweep ends exactly on endHz; a note of one sample
        // would divide by 0.
        const float progress = samples > 1 ? static_cast<float>(i) / static_cast<float>(samples - 1) : 0.0f;
        const float hz = startHz + (endHz - startHz) * progress;
        // Envelope times belong to the unpitched sound, so both times are scaled back: at pitch 2
        // an attack of 0.005 s takes 0.0025 s. A rest still writes its samples, as zeros, to keep
        // the following notes in time.
        const float level = frequency > 0.0f ? EnvelopeLevel(sound, t * pitch, length * pitch) : 0.0f;
        out.push_back(Wave(kind, phase, noise) * level * sound.volume);
        // Adding up the phase keeps the wave unbroken while the frequency changes. Wrapping after
        // 1024 whole cycles keeps the float precise without a jump.
        phase = std::fmod(phase + kTwoPi * hz / static_cast<float>(sampleRate), kTwoPi * 1024.0f);
    }
}

}  // namespace

float EnvelopeLevel(const SoundDefinition& s, float time, float length) {
    if (time < 0.0f || time > length)
        return 0.0f;
    // Phases that do not fit in a short note shrink together.
    const float phases = std::max(s.attack, 0.0f) + std::max(s.decay, 0.0f) + std::max(s.release, 0.0f);
    // With attack 0.005, decay 0.03 and release 0.03, a note of 0.013 s gives 0.013 / 0.065 = 0.2,
    // so the phases become 0.001, 0.006 and 0.006 s.
    const float squeeze = phases > length && phases > 0.0f ? length / phases : 1.0f;
    const float attack = std::max(s.attack, 0.0f) * squeeze;
    const float decay = std::max(s.decay, 0.0f) * squeeze;
    const float release = std::max(s.release, 0.0f) * squeeze;
    const float sustain = std::clamp(s.sustain, 0.0f, 1.0f);
    // A phase of length 0 fails its comparison below, so it is never used as a divisor.
    float level = sustain;
    if (time < attack)
        level = time / attack;
    else if (time < attack + decay)
        level = 1.0f + (sustain - 1.0f) * (time - attack) / decay;
    const float untilEnd = length - time;
    if (release > 0.0f && untilEnd < release)
        level *= untilEnd / release;
    return level;
}

std::vector<float> RenderTone(const SoundDefinition& sound, int sampleRate, float pitch) {
    pitch = pitch > 0.01f ? pitch : 0.01f;
    std::vector<float> out;
    // Only a size estimate to avoid regrowth; the spare 16 leave room for the rounding of each
    // note.
    out.reserve(static_cast<size_t>(sound.NominalLength() / pitch * static_cast<float>(sampleRate)) + 16);
    if (sound.notes.empty()) {
        RenderNote(sound, sound.frequency, sound.duration / pitch, sampleRate, pitch, out);
        return out;
    }
    for (const ToneNote& note : sound.notes)
        RenderNote(sound, note.frequency, note.duration / pitch, sampleRate, pitch, out);
    return out;
}

}  // namespace engine
