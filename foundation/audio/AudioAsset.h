#pragma once

#include "foundation/audio/AudioTypes.h"
#include "foundation/audio/SoundEffectData.h"
#include "foundation/containers/OrderedDictionary.h"
#include "foundation/containers/SingletonDataAsset.h"

// The music and sound tables, read from content/data/AudioAsset.json.
class AudioAsset : public SingletonDataAsset<AudioAsset> {
public:
    AudioTypes::BGMType InitialBGM = AudioTypes::BGMType::MainTheme;
    OrderedDictionary<AudioTypes::BGMType, BackgroundMusicData> BackgroundMusicDictionary;
    OrderedDictionary<AudioTypes::SoundEffectType, SoundEffectData> SoundEffectDictionary;

    template <class V>
    void Fields(V& v) {
        v("InitialBGM", InitialBGM);
        v("BackgroundMusicDictionary", BackgroundMusicDictionary);
        v("SoundEffectDictionary", SoundEffectDictionary);
    }

    void FixAssets() {}

    // Null, with a logged error, for a theme or sound the tables lack.
    const BackgroundMusicData* FindMusic(AudioTypes::BGMType type) const;
    const SoundEffectData* FindSoundEffect(AudioTypes::SoundEffectType type) const;
};
