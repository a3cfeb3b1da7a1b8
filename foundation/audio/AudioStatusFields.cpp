/*
 * Feeds the application's status line through callbacks that look up the audio controller on each
 * call, so they follow a replaced controller and fall back to "none" or 0 when there is none.
 */
#include "foundation/audio/AudioStatusFields.h"

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/runtime/Application.h"
#include "foundation/audio/AudioController.h"

namespace {
// About the level of a volume of 0 (-80 dB).
constexpr float kSilentDecibels = -79.0f;
}  // namespace

void RegisterAudioStatusFields() {
    // Remembers which application has the fields, so a repeated call adds nothing while a
    // different application object gets its own set.
    static const engine::Application* registeredWith = nullptr;
    engine::Application* application = engine::Application::Current();
    if (!application || application == registeredWith)
        return;
    registeredWith = application;
    application->AddStatusField("music", [] {
        const AudioController* audio = AudioController::Instance();
        if (!audio)
            return std::string("none");
        // A clip that plays at the mixer's floor is not heard: the music switch is off.
        float decibels = 0.0f;
        // If the mixer cannot supply the value, the music counts as not muted. Level 0 reads as
        // -80 dB and is muted; level 0.5, about -16.37 dB, is not.
        const bool muted = engine::AudioMixer::Main().GetFloat(engine::AudioMixer::kMusicVolume, decibels) &&
                           decibels <= kSilentDecibels;
        return audio->CurrentMusicClip() + (muted ? ":muted" : "");
    });
    application->AddStatusField("sounds", [] {
        const AudioController* audio = AudioController::Instance();
        return std::to_string(audio ? audio->SoundEffectsPlayed() : 0);
    });
    application->AddStatusField("last_sound", [] {
        const AudioController* audio = AudioController::Instance();
        return audio ? audio->LastSoundEffect() : std::string("none");
    });
}
