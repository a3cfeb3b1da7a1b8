// The default game's sound as the null back end records it: the room music plays through the
// music group once the loading scene has restored the mixer, and the lamp the character starts
// under greets it with its flicker through the effects group.
#include <gtest/gtest.h>

#include <string>

#include "bench/support/HeadlessGame.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/Application.h"
#include "foundation/audio/AudioController.h"

namespace {

bool PlayedThrough(const std::string& clip, const std::string& group) {
    for (const auto& record : engine::Audio::Null()->Played()) {
        if (record.clip == clip && record.group == group) {
            return true;
        }
    }
    return false;
}

TEST(WorldSounds, TheRoomMusicAndTheStartingLampsFlickerPlayInTheDefaultGame) {
    engine::Audio::UseNull();
    engine::AudioMixer::Main().Reset();
    bench::HeadlessGame game;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene));
    for (int frame = 0; frame < 900; ++frame) {
        game.Step();
    }
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Game") << game.app().StatusLine();
    const AudioController* audio = AudioController::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(audio->IsBackgroundMusicPlaying());
    EXPECT_EQ(engine::Audio::Null()->PlayingCount("music_loop"), 1);
    EXPECT_TRUE(PlayedThrough("music_loop", engine::AudioMixer::kMusicGroup));
    EXPECT_TRUE(PlayedThrough("light_flicker", engine::AudioMixer::kEffectsGroup)) << game.app().StatusLine();
    float decibels = -1.0f;
    engine::AudioMixer::Main().GetFloat(engine::AudioMixer::kEffectsVolume, decibels);
    EXPECT_FLOAT_EQ(decibels, 0.0f) << "the saved levels were restored after the start's mute";
    EXPECT_NE(game.app().StatusLine().find("music=music_loop"), std::string::npos);
    engine::Audio::UseNull();
}

}  // namespace
