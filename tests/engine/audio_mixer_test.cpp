/*
 * Checks the mixer's path from a parameter in decibels to a group's gain and on to the gain of a
 * playing voice, read back from the null back end.
 */
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/util/LogCapture.h"

namespace engine::test {
namespace {

TEST(AudioMixerGain, DecibelsToGain) {
    const struct {
        // Gain is 10 to the power of decibels / 20, so -20 gives 0.1; the tolerance scales with
        // the gain to stay meaningful at 0.0001.
        float decibels;
        float gain;
    } cases[] = {{0.0f, 1.0f}, {-6.0206f, 0.5f}, {-20.0f, 0.1f}, {-80.0f, 0.0001f}, {6.0206f, 2.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(AudioMixer::DecibelsToGain(c.decibels), c.gain, c.gain * 1e-4f) << c.decibels << " dB";
}

using AudioMixerTest = AudioFixture;

TEST_F(AudioMixerTest, ParametersControlTheirGroups) {
    AudioMixer& mixer = AudioMixer::Main();
    EXPECT_TRUE(mixer.SetFloat("BGMControllerVolume", -20.0f));
    float decibels = 0.0f;
    EXPECT_TRUE(mixer.GetFloat("BGMControllerVolume", decibels));
    EXPECT_FLOAT_EQ(decibels, -20.0f);
    EXPECT_NEAR(mixer.GroupGain("BGM"), 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(mixer.GroupGain("SFX"), 1.0f);
    EXPECT_FLOAT_EQ(mixer.GroupGain(""), 1.0f);
}

TEST_F(AudioMixerTest, UnknownParametersAreRefused) {
    LogCapture log;
    // The 3 must survive the refused read, which leaves its output alone.
    float decibels = 3.0f;
    EXPECT_FALSE(AudioMixer::Main().SetFloat("MasterVolume", -10.0f));
    EXPECT_FALSE(AudioMixer::Main().GetFloat("MasterVolume", decibels));
    EXPECT_FLOAT_EQ(decibels, 3.0f);
    EXPECT_TRUE(log.Contains(LogType::Warning, "MasterVolume"));
}

TEST_F(AudioMixerTest, SourcesPlayAtVolumeTimesGroupGainAndFollowChanges) {
    AudioMixer::Main().SetFloat("BGMControllerVolume", -6.0206f);
    AudioSource& music = NewSource("beep", "BGM");
    music.Volume = 0.8f;
    music.Loop = true;
    music.Play();
    ASSERT_EQ(null().Played().size(), 1u);
    // -6.0206 dB halves the volume: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(null().Played()[0].gain, 0.4f, 1e-4f);
    EXPECT_EQ(null().Played()[0].group, "BGM");

    AudioMixer::Main().SetFloat("BGMControllerVolume", -80.0f);
    // A voice that is already playing takes on the new gain when the world steps.
    world().Step(kFrame);
    EXPECT_NEAR(null().CurrentGain("beep"), 0.8f * 0.0001f, 1e-7f);

    // Would halve the result to 0.4 if the source did not ignore it.
    AudioListener::SetVolume(0.5f);
    music.IgnoreListenerVolume = true;
    AudioMixer::Main().SetFloat("BGMControllerVolume", 0.0f);
    world().Step(kFrame);
    EXPECT_NEAR(null().CurrentGain("beep"), 0.8f, 1e-6f);
}

}  // namespace
}  // namespace engine::test
