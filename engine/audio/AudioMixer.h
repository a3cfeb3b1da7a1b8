#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named volume parameters in decibels and the output groups they control. A source routed to a
// group plays at its volume x 10^(dB / 20) of the group's parameter: 0 dB is unchanged, -6 dB
// about half, -80 dB practically silent.
class AudioMixer {
public:
    static constexpr const char* kMusicGroup = "BGM";
    static constexpr const char* kEffectsGroup = "SFX";
    static constexpr const char* kMusicVolume = "BGMControllerVolume";
    static constexpr const char* kEffectsVolume = "SFXControllerVolume";

    // The game's mixer: groups BGM and SFX under BGMControllerVolume and SFXControllerVolume, both
    // at 0 dB.
    static AudioMixer& Main();

    // False, with a warning, for a parameter the mixer does not expose.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;

    void ExposeParameter(std::string name, float decibels);
    void RouteGroup(std::string group, std::string parameter);
    // Linear gain of a group; 1 for no group or a group the mixer does not know.
    float GroupGain(std::string_view group) const;
    // Back to the two default groups at 0 dB.
    void Reset();

    static float DecibelsToGain(float decibels);

private:
    struct Parameter {
        std::string name;
        float decibels = 0.0f;
    };
    struct Route {
        std::string group;
        std::string parameter;
    };
    const Parameter* FindParameter(std::string_view name) const;

    std::vector<Parameter> parameters_;
    std::vector<Route> routes_;
};

}  // namespace engine
