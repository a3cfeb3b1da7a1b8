/*
 * Plays interface sounds through the audio controller that RequireInstance looks up on each call;
 * when it returns null, the call does nothing more.
 */
#include "ui/ButtonClickSound.h"

#include "devtools/logging/RequireInstance.h"
#include "foundation/audio/AudioController.h"

void PlayButtonClickSound() {
    if (AudioController* audio = RequireInstance<AudioController>("the button click sound")) {
        audio->PlayButtonClick();
    }
}

void PlayPanelShowSound(bool overShop) {
    if (AudioController* audio = RequireInstance<AudioController>("the panel's opening sound")) {
        audio->PlaySoundEffect(AudioTypes::SoundEffectType::UIPanelShow, overShop);
    }
}
