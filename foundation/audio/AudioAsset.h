#pragma once

#include "foundation/containers/OrderedDictionary.h"
#include "foundation/containers/SingletonDataAsset.h"
#include "foundation/data/AudioTypes.h"
#include "foundation/data/SoundEffectData.h"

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
