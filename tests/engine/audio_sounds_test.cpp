/*
 * Checks the sound content, the tone generator and the real device back end. These tests use no
 * fixture, so each one clears the library or picks the back end it needs by itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "audio_fixture.h"
#include "engine/audio/ToneSynth.h"
#include "engine/util/LogCapture.h"

namespace engine::test {
namespace {

// The content's generated tones, and the clips synthesised into files beside them
// (tools/sounds_content.py) with their nominal lengths.
TEST(AudioSounds, TheDefaultTonesAndClipsLoadFromContent) {
    LogCapture log;
    // Drops whatever earlier tests registered, so that the lookups below have to come from the
    // content.
    SoundLibrary::Clear();
    for (const char* name : {"error", "footstep1", "pop1"}) {
        const SoundDefinition* sound = SoundLibrary::Find(name);
        ASSERT_NE(sound, nullptr) << name;
        EXPECT_TRUE(sound->IsTone()) << name;
        EXPECT_GT(sound->NominalLength(), 0.0f) << name;
    }
    for (const char* name : {"click", "pickup", "zap", "bank", "buy", "level_up", "poof", "music_loop"}) {
        const SoundDefinition* sound = SoundLibrary::Find(name);
        ASSERT_NE(sound, nullptr) << name;
        EXPECT_FALSE(sound->IsTone()) << name;
        EXPECT_TRUE(std::filesystem::exists(SoundLibrary::FilePath(*sound))) << name;
        EXPECT_GT(sound->NominalLength(), 0.0f) << name;
    }
    // Four bars at 112 beats a minute.
    EXPECT_NEAR(SoundLibrary::NominalLength("music_loop"), 4 * 4 * 60.0f / 112.0f, 0.001f);
    EXPECT_EQ(log.Count(LogType::Warning), 0u);
}

TEST(AudioSounds, ATonesLengthFollowsItsPitchAndItsEnvelopeStartsAndEndsSilent) {
    SoundDefinition sound;
    sound.waveform = "Square";
    sound.duration = 0.25f;
    sound.volume = 0.5f;
    const std::vector<float> normal = RenderTone(sound, 8000);
    const std::vector<float> low = RenderTone(sound, 8000, 0.5f);
    // 0.25 s at 8000 samples a second are 2000 samples; half the pitch takes twice as long, 4000.
    EXPECT_EQ(normal.size(), 2000u);
    EXPECT_EQ(low.size(), 4000u);
    EXPECT_NEAR(normal.front(), 0.0f, 1e-6f);
    EXPECT_NEAR(normal.back(), 0.0f, 0.01f);
    // Compares by size without the sign, since the largest swing of a wave may be a negative one.
    const float peak = std::abs(*std::max_element(
        normal.begin(), normal.end(), [](float a, float b) { return std::abs(a) < std::abs(b); }));
    EXPECT_NEAR(peak, 0.5f, 0.01f);
}

TEST(AudioSounds, EnvelopeSqueezesPhasesThatDoNotFit) {
    SoundDefinition sound;
    // The phases add up to 0.4 s, twice the length of the note below, so each is halved and the
    // release still ends at 0 exactly at 0.2 s.
    sound.attack = 0.1f;
    sound.decay = 0.1f;
    sound.release = 0.2f;
    // A 0.2 s note: every phase at half length, so the attack peaks at 0.05 s.
    EXPECT_NEAR(EnvelopeLevel(sound, 0.05f, 0.2f), 1.0f, 1e-5f);
    EXPECT_NEAR(EnvelopeLevel(sound, 0.2f, 0.2f), 0.0f, 1e-5f);
}

// SDL's dummy driver opens without hardware, so the device back end runs everywhere.
TEST(AudioDevice, OpensThroughSdlMixerOrFallsBackWithOneWarning) {
    LogCapture log;
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    // A failed start must leave the null back end in place, so that callers can go on playing
    // without a device.
    EXPECT_FALSE(Audio::StartDevice());
    EXPECT_NE(Audio::Null(), nullptr);
    EXPECT_EQ(log.Count(LogType::Warning), 1u);

    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::StartDevice());
    EXPECT_EQ(Audio::Backend().Name(), "sdl_mixer");
    SoundLibrary::Clear();
    PlayRequest request;
    request.clip = "music_loop";
    request.sound = SoundLibrary::Find("music_loop");
    // A looping voice does not end by itself, so the checks around Stop do not depend on timing.
    request.loop = true;
    request.pitch = 1.5f;
    const VoiceId voice = Audio::Backend().Play(request);
    EXPECT_TRUE(Audio::Backend().IsPlaying(voice));
    Audio::Backend().Stop(voice);
    EXPECT_FALSE(Audio::Backend().IsPlaying(voice));
    Audio::Shutdown();
    ::unsetenv("SDL_AUDIODRIVER");
    // Shutting the device down brings the null back end back, which leaves later tests without a
    // device.
    EXPECT_NE(Audio::Null(), nullptr);
}

}  // namespace
}  // namespace engine::test
