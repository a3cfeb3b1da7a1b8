/*
 * Holds plain pointers to its sources, so a source has to be removed before it is destroyed. At
 * the end of a frame the sources pass their gains on first, and then the back end's clock moves by
 * the unscaled frame time.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem& AudioSystem::Instance() {
    static AudioSystem system;
    return system;
}

void AudioSystem::Add(AudioSource& source) {
    if (World* world = World::TryGet())
        world->AddSystem(this);  // ignored when it has it already
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
        sources_.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) {
    std::erase(sources_, &source);
}

void AudioSystem::EndOfFrame() {
    for (AudioSource* source : sources_)
        source->SyncGain();
    Audio::Backend().Update(Time::UnscaledDeltaTime());
}

}  // namespace engine
