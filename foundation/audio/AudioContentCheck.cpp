/*
 * Adds an audio check to the start-up content validation. It walks the values of the two audio
 * enums rather than the rows of the tables, so a value that was given no row is found too. Each
 * gap appends one message and the walk goes on, so one run names them all.
 */
#include <string>
#include <vector>

#include "engine/audio/SoundLibrary.h"
#include "foundation/assets/ContentValidation.h"
#include "foundation/audio/AudioAsset.h"
#include "foundation/pools/PoolCollection.h"

// The sound and music rows the code plays, their clips, and the pool of sound players: a gap
// here is silence in play, so start-up names each one.
namespace {

void CheckClip(const std::string& owner, const std::string& clip, std::vector<std::string>& missing) {
    if (clip.empty() || engine::SoundLibrary::Find(clip) == nullptr) {
        missing.push_back(owner + " names the sound '" + clip + "', which content/sounds lacks");
    }
}

void CheckAudio(const AssetController& /*assets*/, std::vector<std::string>& missing) {
    const AudioAsset& audio = AudioAsset::Instance();
    for (const auto& entry : engine::EnumEntries<AudioTypes::SoundEffectType>()) {
        const std::string name = "sound " + std::string(entry.name);
        const SoundEffectData* row = audio.SoundEffectDictionary.Find(entry.value);
        if (row == nullptr) {
            missing.push_back("the sound table has no row for " + std::string(entry.name));
            continue;
        }
        // An empty list gets its own message, because the loop below would pass over it without a
        // word.
        if (row->AudioClipList.empty()) {
            missing.push_back(name + " has no clip");
        }
        for (const std::string& clip : row->AudioClipList) {
            CheckClip(name, clip, missing);
        }
    }
    for (const auto& entry : engine::EnumEntries<AudioTypes::BGMType>()) {
        const BackgroundMusicData* row = audio.BackgroundMusicDictionary.Find(entry.value);
        if (row == nullptr) {
            missing.push_back("the music table has no row for " + std::string(entry.name));
            continue;
        }
        CheckClip("music " + std::string(entry.name), row->AudioClip, missing);
    }
    // Effects borrow their player from this pool, so its absence silences all of them even when
    // the rows and clips are complete.
    if (PoolCollection::Instance().PooledDefaultDictionary.Find(WorldTypes::DefaultType::AudioSource) ==
        nullptr) {
        missing.push_back("the pool tables have no AudioSource row, so no sound effect can play");
    }
}

// The comma expression calls AddCheck during static initialisation and yields true; the constant
// exists only to trigger that call.
[[maybe_unused]] const bool registered = (ContentValidation::AddCheck(CheckAudio), true);

}  // namespace
