/*
 * Finds music and sound rows by their enum value, returning null after logging an error that names
 * the value, so callers have only the null to handle and need no message of their own.
 */
#include "foundation/audio/AudioAsset.h"

#include <string>

#include "devtools/logging/Debug.h"

const BackgroundMusicData* AudioAsset::FindMusic(AudioTypes::BGMType type) const {
    const BackgroundMusicData* row = BackgroundMusicDictionary.Find(type);
    if (row == nullptr) {
        Debug::LogError("The music table has no row for " + std::string(engine::EnumName(type)) +
                        "; no music plays for it");
    }
    return row;
}

const SoundEffectData* AudioAsset::FindSoundEffect(AudioTypes::SoundEffectType type) const {
    const SoundEffectData* row = SoundEffectDictionary.Find(type);
    if (row == nullptr) {
        Debug::LogError("The sound table has no row for " + std::string(engine::EnumName(type)) +
                        "; nothing plays for it");
    }
    return row;
}
