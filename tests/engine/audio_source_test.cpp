/*
 * Checks how a source's play state and clock follow the world's time, using the fixture's 0.5 s
 * tone. Play times are multiples of the fixture's frame, so a clip ends exactly on a step and the
 * times can be compared closely.
 */
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/util/LogCapture.h"

namespace engine::test {
namespace {

using AudioSourceTest = AudioFixture;

TEST_F(AudioSourceTest, AClipPlaysForItsNominalLength) {
    AudioSource& source = NewSource("beep");
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.ClipLength(), 0.5f);
    Play(0.25f);
    EXPECT_FLOAT_EQ(source.Time(), 0.25f);
    Play(0.25f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, LowerPitchPlaysLongerButKeepsTheNominalLength) {
    AudioSource& source = NewSource("beep");
    source.Pitch = 0.5f;
    source.Play();
    // At half pitch the tone takes 0.5 / 0.5 = 1 s, so it still sounds at 0.75 s and ends with the
    // next 0.25 s.
    Play(0.75f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.ClipLength(), 0.5f);
    Play(0.25f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStopped) {
    AudioSource& source = NewSource("beep");
    source.Loop = true;
    source.Play();
    Play(1.25f);
    EXPECT_TRUE(source.IsPlaying());
    // Time counts within the current pass: 1.25 s is two full passes and 0.25 s.
    EXPECT_FLOAT_EQ(source.Time(), 0.25f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(null().PlayingCount("beep"), 0);
}

TEST_F(AudioSourceTest, ATestCanDeclareAClipFinished) {
    AudioSource& source = NewSource("beep");
    source.Loop = true;
    source.Play();
    // Returns how many voices it ended. The loop would not have ended through time alone.
    EXPECT_EQ(null().FinishClip("beep"), 1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsCountAsPlayingAndStopWithTheSource) {
    AudioSource& source = NewSource("");
    source.Volume = 0.5f;
    source.PlayOneShot("beep", 0.5f);
    source.PlayOneShot("beep");
    EXPECT_TRUE(source.IsPlaying());
    ASSERT_EQ(null().Played().size(), 2u);
    EXPECT_TRUE(null().Played()[0].oneShot);
    // The source's volume times the shot's own scale: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(null().Played()[0].gain, 0.25f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheClipWhereItIs) {
    AudioSource& source = NewSource("beep");
    source.Play();
    Play(0.25f);
    source.Pause();
    // Twice the clip's length, so a clock that kept running would have ended it.
    Play(1.0f);
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.25f);
}

TEST_F(AudioSourceTest, PlayOnAwakeAndDeactivation) {
    auto* object = GameObject::Create("music");
    // Inactive before the source is added, so that its fields can be filled in before it wakes and
    // reads PlayOnAwake.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->Clip = "beep";
    source->Loop = true;
    source->PlayOnAwake = true;
    EXPECT_TRUE(null().Played().empty());
    object->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    object->SetActive(false);
    EXPECT_EQ(null().PlayingCount("beep"), 0);
}

TEST_F(AudioSourceTest, AnUnknownClipIsReportedOnceAndPlaysNothing) {
    LogCapture log;
    AudioSource& source = NewSource("no_such_sound");
    source.Play();
    // The second try must stay silent in the log too, which the count of one warning checks.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(null().Played().empty());
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
}

}  // namespace
}  // namespace engine::test
