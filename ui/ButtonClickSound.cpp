#include "ui/ButtonClickSound.h"

#include "foundation/audio/AudioController.h"

void PlayButtonClickSound() {
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlayButtonClick();
    }
}

void PlayPanelShowSound(bool overShop) {
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlaySoundEffect(AudioTypes::SoundEffectType::UIPanelShow, overShop);
    }
}
