#pragma once

#include <vector>

#include "engine/audio/SoundDefinition.h"

namespace engine {

// Renders a generated tone to mono samples in -1..1. Pitch scales every frequency and shortens
// (or stretches) the sound by the same factor, as playing a recording faster would.
std::vector<float> RenderTone(const SoundDefinition& sound, int sampleRate, float pitch = 1.0f);

// The envelope level (0..1) at `time` seconds into a note lasting `length` seconds.
float EnvelopeLevel(const SoundDefinition& sound, float time, float length);

}  // namespace engine
