#include "engine/audio/SoundDefinition.h"

#include <algorithm>

namespace engine {

float SoundDefinition::NominalLength() const {
    if (!IsTone())
        return std::max(length, 0.0f);
    if (notes.empty())
        return std::max(duration, 0.0f);
    float total = 0.0f;
    for (const ToneNote& note : notes)
        total += std::max(note.duration, 0.0f);
    return total;
}

Waveform SoundDefinition::WaveformKind() const {
    Waveform kind = Waveform::Sine;
    EnumFromName(waveform, kind);  // an unknown name was reported when the sound was read
    return kind;
}

}  // namespace engine
