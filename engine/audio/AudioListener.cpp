/*
 * Holds one master volume for the whole process, clamped to 0..1 and shared by every listener
 * component.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

namespace engine {
namespace {
float masterVolume = 1.0f;
}

HOPLIN_REGISTER_COMPONENT(AudioListener);

float AudioListener::Volume() {
    return masterVolume;
}

void AudioListener::SetVolume(float volume) {
    masterVolume = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
