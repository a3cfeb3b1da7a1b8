#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/MathFields.h"

// One sound effect of the sound table. Clips are sound names of content/sounds; one is picked at
// random for each play.
struct SoundEffectData {
    enum class ConfigurationFlags : int {
        None = 0,
        // Refused while a player of the same row is still out.
        AllowOnlyOneSource = 1,
        // Plays again each time it falls silent, until its taker (or its owner's end) cancels it.
        AllowRepeating = 2,
        Both = 3,
    };
    HOPLIN_NESTED_ENUM(ConfigurationFlags, None, AllowOnlyOneSource, AllowRepeating, Both)

    std::vector<std::string> AudioClipList;
    ConfigurationFlags SoundEffectFlags = ConfigurationFlags::None;
    float Volume = 1.0f;
    engine::Vector2 PitchRange{1.0f, 1.0f};
    std::string AudioMixerGroup = "SFX";

    template <class V>
    void Fields(V& v) {
        v("AudioClipList", AudioClipList);
        v("SoundEffectFlags", SoundEffectFlags);
        v("Volume", Volume);
        v("PitchRange", PitchRange);
        v("AudioMixerGroup", AudioMixerGroup);
    }

    bool Has(ConfigurationFlags flag) const {
        return (static_cast<int>(SoundEffectFlags) & static_cast<int>(flag)) != 0;
    }
};

// The music of one theme.
struct BackgroundMusicData {
    std::string AudioClip;
    float Volume = 1.0f;
    engine::Vector2 PitchRange{1.0f, 1.0f};
    std::string AudioMixerGroup = "BGM";

    template <class V>
    void Fields(V& v) {
        v("AudioClip", AudioClip);
        v("Volume", Volume);
        v("PitchRange", PitchRange);
        v("AudioMixerGroup", AudioMixerGroup);
    }
};
