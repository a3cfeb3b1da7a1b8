/*
 * Gives audio tests a world whose sounds go to a back end that records what was played, with time
 * passing only when a test steps it. The mixer, listener volume, back end and sound library are
 * shared by the whole process, so they are set again before each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudio.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine::test {

// A fresh world on the null back end, the mixer at its defaults and a half-second test tone.
class AudioFixture : public ::testing::Test {
protected:
    // An eighth of a second is exact in binary, so sums of frames have no rounding error; the 0.5
    // s tone lasts four frames.
    static constexpr float kFrame = 0.125f;

    void SetUp() override {
        world_ = std::make_unique<World>();
        Audio::UseNull();
        AudioMixer::Main().Reset();
        AudioListener::SetVolume(1.0f);
        SoundDefinition beep;
        beep.duration = 0.5f;
        SoundLibrary::Register("beep", beep);
    }
    void TearDown() override {
        // The world goes first, while the back end and the sounds its sources use are still there.
        world_.reset();
        Audio::UseNull();
        SoundLibrary::Clear();
    }

    World& world() { return *world_; }
    NullAudio& null() { return *Audio::Null(); }
    void Play(float seconds) {
        // Rounds up to whole frames: 0.25 s is two steps.
        for (float played = 0.0f; played < seconds; played += kFrame)
            world_->Step(kFrame);
    }
    AudioSource& NewSource(std::string clip, std::string group = "SFX") {
        auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        source->Clip = std::move(clip);
        source->Output = std::move(group);
        return *source;
    }

private:
    std::unique_ptr<World> world_;
};

}  // namespace engine::test
