#include "foundation/audio/AudioStatusFields.h"

#include <string>

#include "engine/runtime/Application.h"
#include "foundation/audio/AudioController.h"

void RegisterAudioStatusFields() {
    static const engine::Application* registeredWith = nullptr;
    engine::Application* application = engine::Application::Current();
    if (!application || application == registeredWith)
        return;
    registeredWith = application;
    application->AddStatusField("music", [] {
        const AudioController* audio = AudioController::Instance();
        return audio ? audio->CurrentMusicClip() : std::string("none");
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
