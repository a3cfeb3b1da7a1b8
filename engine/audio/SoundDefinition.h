#pragma once

#include <string>
#include <vector>

#include "engine/reflect/EnumNames.h"

namespace engine {

enum class Waveform : int { Sine = 0, Square = 1, Triangle = 2, Saw = 3, Noise = 4 };
HOPLIN_ENUM(Waveform, Sine, Square, Triangle, Saw, Noise)

// One note of a generated melody; frequency 0 is a rest.
struct ToneNote {
    float frequency = 440.0f;  // Hz
    float duration = 0.1f;     // seconds

    template <class V>
    void Fields(V& v) {
        v("frequency", frequency);
        v("duration", duration);
    }
};

// A sound as content/sounds/NAME.json describes it: a file next to it (wav or ogg), or a short
// generated tone, so the game has sound without shipping recordings. A tone is one note (with an
// optional sweep to endFrequency) or a melody of notes, each shaped by the same envelope.
struct SoundDefinition {
    std::string file;               // relative to content/sounds; empty: a generated tone
    float length = 0.0f;            // seconds; a file's nominal length (0: unknown until it is loaded)
    std::string waveform = "Sine";  // a Waveform name
    float frequency = 440.0f;       // Hz
    float endFrequency = 0.0f;      // Hz at the end of each note; 0: no sweep
    float duration = 0.1f;          // seconds of a single note
    std::vector<ToneNote> notes;    // a melody instead of the single note
    float attack = 0.005f;          // seconds from silence to full level
    float decay = 0.03f;            // seconds from full level to the sustain level
    float sustain = 0.7f;           // level 0..1 held until the release
    float release = 0.03f;          // seconds to silence, at the end of each note
    float volume = 0.5f;            // peak amplitude 0..1

    bool IsTone() const { return file.empty(); }
    // The nominal length in seconds, not corrected for pitch.
    float NominalLength() const;
    Waveform WaveformKind() const;

    template <class V>
    void Fields(V& v) {
        v("file", file);
        v("length", length);
        v("waveform", waveform);
        v("frequency", frequency);
        v("endFrequency", endFrequency);
        v("duration", duration);
        v("notes", notes);
        v("attack", attack);
        v("decay", decay);
        v("sustain", sustain);
        v("release", release);
        v("volume", volume);
    }
};

}  // namespace engine
