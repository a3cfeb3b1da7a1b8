/*
 * Maps output groups to decibel parameters and turns them into linear gain. Routes refer to
 * parameters by name, looked up on each GroupGain call, so a changed level counts from the next
 * query and a route may be made before its parameter exists.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/util/Log.h"

namespace engine {

AudioMixer& AudioMixer::Main() {
    static AudioMixer mixer = [] {
        AudioMixer m;
        m.Reset();
        return m;
    }();
    return mixer;
}

// Also drops parameters and routes added since, not just their levels.
void AudioMixer::Reset() {
    parameters_.clear();
    routes_.clear();
    ExposeParameter(kMusicVolume, 0.0f);
    ExposeParameter(kEffectsVolume, 0.0f);
    RouteGroup(kMusicGroup, kMusicVolume);
    RouteGroup(kEffectsGroup, kEffectsVolume);
}

float AudioMixer::DecibelsToGain(float decibels) {
    // -20 dB gives 10^-1 = 0.1, and +20 dB gives 10.
    return std::pow(10.0f, decibels / 20.0f);
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    const auto it = std::find_if(parameters_.begin(), parameters_.end(),
                                 [&](const Parameter& p) { return p.name == name; });
    return it == parameters_.end() ? nullptr : &*it;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    // Dropping const is sound here because this method is itself non-const, so the entry found in
    // parameters_ is modifiable.
    auto* p = const_cast<Parameter*>(FindParameter(parameter));
    if (!p) {
        Log::Warning("Audio: the mixer has no parameter '" + std::string(parameter) + "'");
        return false;
    }
    p->decibels = decibels;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    const Parameter* p = FindParameter(parameter);
    if (!p)
        return false;
    decibels = p->decibels;
    return true;
}

void AudioMixer::ExposeParameter(std::string name, float decibels) {
    if (auto* p = const_cast<Parameter*>(FindParameter(name)))
        p->decibels = decibels;
    else
        parameters_.push_back({std::move(name), decibels});
}

void AudioMixer::RouteGroup(std::string group, std::string parameter) {
    // A group has at most one route, so routing it again replaces the old one.
    std::erase_if(routes_, [&](const Route& r) { return r.group == group; });
    routes_.push_back({std::move(group), std::move(parameter)});
}

float AudioMixer::GroupGain(std::string_view group) const {
    const auto route =
        std::find_if(routes_.begin(), routes_.end(), [&](const Route& r) { return r.group == group; });
    if (route == routes_.end())
        return 1.0f;
    const Parameter* p = FindParameter(route->parameter);
    // A route whose parameter is not exposed leaves the level unchanged, like an unknown group.
    return p ? DecibelsToGain(p->decibels) : 1.0f;
}

}  // namespace engine
